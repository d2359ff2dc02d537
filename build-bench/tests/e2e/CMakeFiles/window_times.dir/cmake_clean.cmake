file(REMOVE_RECURSE
  "CMakeFiles/window_times_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/window_times_autogen.dir/ParseCache.txt"
  "window_times_autogen"
  "CMakeFiles/window_times.dir/window_times.cpp.o"
  "CMakeFiles/window_times.dir/window_times.cpp.o.d"
  "CMakeFiles/window_times.dir/window_times_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/window_times.dir/window_times_autogen/mocs_compilation.cpp.o.d"
  "window_times"
  "window_times.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/window_times.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
