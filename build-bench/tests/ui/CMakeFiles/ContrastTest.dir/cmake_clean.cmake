file(REMOVE_RECURSE
  "CMakeFiles/ContrastTest_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/ContrastTest_autogen.dir/ParseCache.txt"
  "ContrastTest_autogen"
  "CMakeFiles/ContrastTest.dir/ContrastTest.cpp.o"
  "CMakeFiles/ContrastTest.dir/ContrastTest.cpp.o.d"
  "CMakeFiles/ContrastTest.dir/ContrastTest_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/ContrastTest.dir/ContrastTest_autogen/mocs_compilation.cpp.o.d"
  "ContrastTest"
  "ContrastTest.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/ContrastTest.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
