file(REMOVE_RECURSE
  "AboutWindowTest_autogen"
  "CMakeFiles/AboutWindowTest_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/AboutWindowTest_autogen.dir/ParseCache.txt"
  "AboutWindowTest"
  "AboutWindowTest.pdb"
  "CMakeFiles/AboutWindowTest.dir/AboutWindowTest.cpp.o"
  "CMakeFiles/AboutWindowTest.dir/AboutWindowTest.cpp.o.d"
  "CMakeFiles/AboutWindowTest.dir/AboutWindowTest_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/AboutWindowTest.dir/AboutWindowTest_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/AboutWindowTest.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
