file(REMOVE_RECURSE
  "AboutWindowTest_autogen/mocs_compilation.cpp"
  "CMakeFiles/AboutWindowTest_autogen"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/AboutWindowTest_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
