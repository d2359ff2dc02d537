file(REMOVE_RECURSE
  "CMakeFiles/HighDpiTest_autogen"
  "HighDpiTest_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/HighDpiTest_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
