file(REMOVE_RECURSE
  "CMakeFiles/rules_bench_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/rules_bench_autogen.dir/ParseCache.txt"
  "rules_bench_autogen"
  "CMakeFiles/rules_bench.dir/RulesBench.cpp.o"
  "CMakeFiles/rules_bench.dir/RulesBench.cpp.o.d"
  "CMakeFiles/rules_bench.dir/rules_bench_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/rules_bench.dir/rules_bench_autogen/mocs_compilation.cpp.o.d"
  "rules_bench"
  "rules_bench.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/rules_bench.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
