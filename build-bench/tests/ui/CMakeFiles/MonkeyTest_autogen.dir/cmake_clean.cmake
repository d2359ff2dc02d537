file(REMOVE_RECURSE
  "CMakeFiles/MonkeyTest_autogen"
  "MonkeyTest_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/MonkeyTest_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
