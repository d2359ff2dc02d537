file(REMOVE_RECURSE
  "CMakeFiles/analysis_floor_autogen"
  "analysis_floor_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/analysis_floor_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
