file(REMOVE_RECURSE
  "../ravnosum-analyze"
  "../ravnosum-analyze.pdb"
  "CMakeFiles/ravnosum-analyze.dir/Analyze.cpp.o"
  "CMakeFiles/ravnosum-analyze.dir/Analyze.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/ravnosum-analyze.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
