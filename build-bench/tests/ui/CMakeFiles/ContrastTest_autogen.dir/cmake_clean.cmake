file(REMOVE_RECURSE
  "CMakeFiles/ContrastTest_autogen"
  "ContrastTest_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/ContrastTest_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
