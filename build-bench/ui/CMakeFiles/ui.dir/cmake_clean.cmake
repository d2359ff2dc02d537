file(REMOVE_RECURSE
  "CMakeFiles/ui_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/ui_autogen.dir/ParseCache.txt"
  "ui_autogen"
  "CMakeFiles/ui.dir/AccessibleRoles.cpp.o"
  "CMakeFiles/ui.dir/AccessibleRoles.cpp.o.d"
  "CMakeFiles/ui.dir/Announcer.cpp.o"
  "CMakeFiles/ui.dir/Announcer.cpp.o.d"
  "CMakeFiles/ui.dir/ClickLabel.cpp.o"
  "CMakeFiles/ui.dir/ClickLabel.cpp.o.d"
  "CMakeFiles/ui.dir/Colours.cpp.o"
  "CMakeFiles/ui.dir/Colours.cpp.o.d"
  "CMakeFiles/ui.dir/Fonts.cpp.o"
  "CMakeFiles/ui.dir/Fonts.cpp.o.d"
  "CMakeFiles/ui.dir/Icon.cpp.o"
  "CMakeFiles/ui.dir/Icon.cpp.o.d"
  "CMakeFiles/ui.dir/InputBlock.cpp.o"
  "CMakeFiles/ui.dir/InputBlock.cpp.o.d"
  "CMakeFiles/ui.dir/Unit1.cpp.o"
  "CMakeFiles/ui.dir/Unit1.cpp.o.d"
  "CMakeFiles/ui.dir/Unit2.cpp.o"
  "CMakeFiles/ui.dir/Unit2.cpp.o.d"
  "CMakeFiles/ui.dir/Wiring.cpp.o"
  "CMakeFiles/ui.dir/Wiring.cpp.o.d"
  "CMakeFiles/ui.dir/ui_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/ui.dir/ui_autogen/mocs_compilation.cpp.o.d"
  "libui.a"
  "libui.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/ui.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
