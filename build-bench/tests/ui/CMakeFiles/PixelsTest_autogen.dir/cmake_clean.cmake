file(REMOVE_RECURSE
  "CMakeFiles/PixelsTest_autogen"
  "PixelsTest_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/PixelsTest_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
