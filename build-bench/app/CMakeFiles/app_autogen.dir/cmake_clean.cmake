file(REMOVE_RECURSE
  "CMakeFiles/app_autogen"
  "app_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/app_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
