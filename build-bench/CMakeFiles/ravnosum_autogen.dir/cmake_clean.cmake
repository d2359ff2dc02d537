file(REMOVE_RECURSE
  "CMakeFiles/ravnosum_autogen"
  "ravnosum_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/ravnosum_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
