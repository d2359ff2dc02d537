file(REMOVE_RECURSE
  "CMakeFiles/MainWindowTest_autogen"
  "MainWindowTest_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/MainWindowTest_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
