file(REMOVE_RECURSE
  "CMakeFiles/startup_probe_autogen"
  "startup_probe_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/startup_probe_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
