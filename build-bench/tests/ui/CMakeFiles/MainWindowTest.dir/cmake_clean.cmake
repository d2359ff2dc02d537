file(REMOVE_RECURSE
  "CMakeFiles/MainWindowTest_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/MainWindowTest_autogen.dir/ParseCache.txt"
  "MainWindowTest_autogen"
  "CMakeFiles/MainWindowTest.dir/MainWindowTest.cpp.o"
  "CMakeFiles/MainWindowTest.dir/MainWindowTest.cpp.o.d"
  "CMakeFiles/MainWindowTest.dir/MainWindowTest_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/MainWindowTest.dir/MainWindowTest_autogen/mocs_compilation.cpp.o.d"
  "MainWindowTest"
  "MainWindowTest.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/MainWindowTest.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
