file(REMOVE_RECURSE
  "CMakeFiles/ui_autogen"
  "ui_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/ui_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
