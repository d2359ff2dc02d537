file(REMOVE_RECURSE
  "CMakeFiles/rules_bench_autogen"
  "rules_bench_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/rules_bench_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
