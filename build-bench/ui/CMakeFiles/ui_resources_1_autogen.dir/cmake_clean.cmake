file(REMOVE_RECURSE
  "CMakeFiles/ui_resources_1_autogen"
  "ui_resources_1_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/ui_resources_1_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
