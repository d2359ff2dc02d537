file(REMOVE_RECURSE
  "CMakeFiles/ravnosum_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/ravnosum_autogen.dir/ParseCache.txt"
  "ravnosum_autogen"
  "CMakeFiles/ravnosum.dir/Project1.cpp.o"
  "CMakeFiles/ravnosum.dir/Project1.cpp.o.d"
  "CMakeFiles/ravnosum.dir/ravnosum_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/ravnosum.dir/ravnosum_autogen/mocs_compilation.cpp.o.d"
  "ravnosum"
  "ravnosum.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/ravnosum.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
