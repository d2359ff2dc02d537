file(REMOVE_RECURSE
  "CMakeFiles/empty_window_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/empty_window_autogen.dir/ParseCache.txt"
  "empty_window_autogen"
  "CMakeFiles/empty_window.dir/EmptyWindow.cpp.o"
  "CMakeFiles/empty_window.dir/EmptyWindow.cpp.o.d"
  "CMakeFiles/empty_window.dir/empty_window_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/empty_window.dir/empty_window_autogen/mocs_compilation.cpp.o.d"
  "empty_window"
  "empty_window.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/empty_window.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
