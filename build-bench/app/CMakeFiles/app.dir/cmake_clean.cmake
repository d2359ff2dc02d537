file(REMOVE_RECURSE
  "CMakeFiles/app_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/app_autogen.dir/ParseCache.txt"
  "app_autogen"
  "CMakeFiles/app.dir/CloseOnSignals.cpp.o"
  "CMakeFiles/app.dir/CloseOnSignals.cpp.o.d"
  "CMakeFiles/app.dir/DisplayCheck.cpp.o"
  "CMakeFiles/app.dir/DisplayCheck.cpp.o.d"
  "CMakeFiles/app.dir/FontConfigLoader.cpp.o"
  "CMakeFiles/app.dir/FontConfigLoader.cpp.o.d"
  "CMakeFiles/app.dir/StartMessages.cpp.o"
  "CMakeFiles/app.dir/StartMessages.cpp.o.d"
  "CMakeFiles/app.dir/app_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/app.dir/app_autogen/mocs_compilation.cpp.o.d"
  "libapp.a"
  "libapp.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/app.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
