file(REMOVE_RECURSE
  "CMakeFiles/analysis.dir/Engine.cpp.o"
  "CMakeFiles/analysis.dir/Engine.cpp.o.d"
  "CMakeFiles/analysis.dir/Walk.cpp.o"
  "CMakeFiles/analysis.dir/Walk.cpp.o.d"
  "libanalysis.a"
  "libanalysis.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/analysis.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
