file(REMOVE_RECURSE
  "CMakeFiles/empty_window_autogen"
  "empty_window_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/empty_window_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
