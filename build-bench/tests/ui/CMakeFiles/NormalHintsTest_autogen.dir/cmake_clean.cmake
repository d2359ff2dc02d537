file(REMOVE_RECURSE
  "CMakeFiles/NormalHintsTest_autogen"
  "NormalHintsTest_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/NormalHintsTest_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
