file(REMOVE_RECURSE
  "CMakeFiles/analysis_tests.dir/EngineTest.cpp.o"
  "CMakeFiles/analysis_tests.dir/EngineTest.cpp.o.d"
  "analysis_tests"
  "analysis_tests.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/analysis_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
