file(REMOVE_RECURSE
  "CMakeFiles/ScreenReaderTest_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/ScreenReaderTest_autogen.dir/ParseCache.txt"
  "ScreenReaderTest_autogen"
  "CMakeFiles/ScreenReaderTest.dir/ScreenReaderTest.cpp.o"
  "CMakeFiles/ScreenReaderTest.dir/ScreenReaderTest.cpp.o.d"
  "CMakeFiles/ScreenReaderTest.dir/ScreenReaderTest_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/ScreenReaderTest.dir/ScreenReaderTest_autogen/mocs_compilation.cpp.o.d"
  "ScreenReaderTest"
  "ScreenReaderTest.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/ScreenReaderTest.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
