file(REMOVE_RECURSE
  "CMakeFiles/window_times_autogen"
  "window_times_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/window_times_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
