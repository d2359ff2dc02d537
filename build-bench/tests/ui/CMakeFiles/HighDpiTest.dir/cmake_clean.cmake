file(REMOVE_RECURSE
  "CMakeFiles/HighDpiTest_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/HighDpiTest_autogen.dir/ParseCache.txt"
  "HighDpiTest_autogen"
  "CMakeFiles/HighDpiTest.dir/HighDpiTest.cpp.o"
  "CMakeFiles/HighDpiTest.dir/HighDpiTest.cpp.o.d"
  "CMakeFiles/HighDpiTest.dir/HighDpiTest_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/HighDpiTest.dir/HighDpiTest_autogen/mocs_compilation.cpp.o.d"
  "HighDpiTest"
  "HighDpiTest.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/HighDpiTest.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
