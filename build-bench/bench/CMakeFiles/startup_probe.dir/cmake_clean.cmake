file(REMOVE_RECURSE
  "CMakeFiles/startup_probe_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/startup_probe_autogen.dir/ParseCache.txt"
  "startup_probe_autogen"
  "CMakeFiles/startup_probe.dir/StartupProbe.cpp.o"
  "CMakeFiles/startup_probe.dir/StartupProbe.cpp.o.d"
  "CMakeFiles/startup_probe.dir/startup_probe_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/startup_probe.dir/startup_probe_autogen/mocs_compilation.cpp.o.d"
  "startup_probe"
  "startup_probe.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/startup_probe.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
