file(REMOVE_RECURSE
  "CMakeFiles/NormalHintsTest_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/NormalHintsTest_autogen.dir/ParseCache.txt"
  "NormalHintsTest_autogen"
  "CMakeFiles/NormalHintsTest.dir/NormalHintsTest.cpp.o"
  "CMakeFiles/NormalHintsTest.dir/NormalHintsTest.cpp.o.d"
  "CMakeFiles/NormalHintsTest.dir/NormalHintsTest_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/NormalHintsTest.dir/NormalHintsTest_autogen/mocs_compilation.cpp.o.d"
  "NormalHintsTest"
  "NormalHintsTest.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/NormalHintsTest.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
