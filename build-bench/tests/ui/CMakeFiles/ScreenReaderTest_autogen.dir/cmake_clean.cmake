file(REMOVE_RECURSE
  "CMakeFiles/ScreenReaderTest_autogen"
  "ScreenReaderTest_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/ScreenReaderTest_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
