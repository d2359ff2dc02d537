file(REMOVE_RECURSE
  "AccessibilityTest_autogen"
  "CMakeFiles/AccessibilityTest_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/AccessibilityTest_autogen.dir/ParseCache.txt"
  "AccessibilityTest"
  "AccessibilityTest.pdb"
  "CMakeFiles/AccessibilityTest.dir/AccessibilityTest.cpp.o"
  "CMakeFiles/AccessibilityTest.dir/AccessibilityTest.cpp.o.d"
  "CMakeFiles/AccessibilityTest.dir/AccessibilityTest_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/AccessibilityTest.dir/AccessibilityTest_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/AccessibilityTest.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
