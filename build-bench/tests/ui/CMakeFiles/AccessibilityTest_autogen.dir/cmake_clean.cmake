file(REMOVE_RECURSE
  "AccessibilityTest_autogen/mocs_compilation.cpp"
  "CMakeFiles/AccessibilityTest_autogen"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/AccessibilityTest_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
