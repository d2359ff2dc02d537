file(REMOVE_RECURSE
  "CMakeFiles/press_bench_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/press_bench_autogen.dir/ParseCache.txt"
  "press_bench_autogen"
  "CMakeFiles/press_bench.dir/PressBench.cpp.o"
  "CMakeFiles/press_bench.dir/PressBench.cpp.o.d"
  "CMakeFiles/press_bench.dir/press_bench_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/press_bench.dir/press_bench_autogen/mocs_compilation.cpp.o.d"
  "press_bench"
  "press_bench.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/press_bench.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
