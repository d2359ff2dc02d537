file(REMOVE_RECURSE
  "CMakeFiles/MonkeyTest_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/MonkeyTest_autogen.dir/ParseCache.txt"
  "MonkeyTest_autogen"
  "CMakeFiles/MonkeyTest.dir/MonkeyTest.cpp.o"
  "CMakeFiles/MonkeyTest.dir/MonkeyTest.cpp.o.d"
  "CMakeFiles/MonkeyTest.dir/MonkeyTest_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/MonkeyTest.dir/MonkeyTest_autogen/mocs_compilation.cpp.o.d"
  "MonkeyTest"
  "MonkeyTest.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/MonkeyTest.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
