file(REMOVE_RECURSE
  ".rcc/qrc_icons.cpp"
  "CMakeFiles/ui_resources_1_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/ui_resources_1_autogen.dir/ParseCache.txt"
  "ui_resources_1_autogen"
  "CMakeFiles/ui_resources_1.dir/.rcc/qrc_icons.cpp.o"
  "CMakeFiles/ui_resources_1.dir/.rcc/qrc_icons.cpp.o.d"
  "CMakeFiles/ui_resources_1.dir/ui_resources_1_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/ui_resources_1.dir/ui_resources_1_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/ui_resources_1.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
