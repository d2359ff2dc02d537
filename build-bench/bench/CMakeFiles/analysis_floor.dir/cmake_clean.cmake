file(REMOVE_RECURSE
  "CMakeFiles/analysis_floor_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/analysis_floor_autogen.dir/ParseCache.txt"
  "analysis_floor_autogen"
  "CMakeFiles/analysis_floor.dir/AnalysisFloor.cpp.o"
  "CMakeFiles/analysis_floor.dir/AnalysisFloor.cpp.o.d"
  "CMakeFiles/analysis_floor.dir/analysis_floor_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/analysis_floor.dir/analysis_floor_autogen/mocs_compilation.cpp.o.d"
  "analysis_floor"
  "analysis_floor.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/analysis_floor.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
