file(REMOVE_RECURSE
  "CMakeFiles/layout_files_autogen"
  "layout_files_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/layout_files_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
