file(REMOVE_RECURSE
  "CMakeFiles/PixelsTest_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/PixelsTest_autogen.dir/ParseCache.txt"
  "PixelsTest_autogen"
  "CMakeFiles/PixelsTest.dir/PixelsTest.cpp.o"
  "CMakeFiles/PixelsTest.dir/PixelsTest.cpp.o.d"
  "CMakeFiles/PixelsTest.dir/PixelsTest_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/PixelsTest.dir/PixelsTest_autogen/mocs_compilation.cpp.o.d"
  "PixelsTest"
  "PixelsTest.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/PixelsTest.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
