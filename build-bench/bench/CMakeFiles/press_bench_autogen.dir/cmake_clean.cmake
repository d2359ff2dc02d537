file(REMOVE_RECURSE
  "CMakeFiles/press_bench_autogen"
  "press_bench_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/press_bench_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
