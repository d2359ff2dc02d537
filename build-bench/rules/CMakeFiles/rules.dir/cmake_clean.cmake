file(REMOVE_RECURSE
  "CMakeFiles/rules.dir/Computer.cpp.o"
  "CMakeFiles/rules.dir/Computer.cpp.o.d"
  "CMakeFiles/rules.dir/LineSum.cpp.o"
  "CMakeFiles/rules.dir/LineSum.cpp.o.d"
  "CMakeFiles/rules.dir/Placement.cpp.o"
  "CMakeFiles/rules.dir/Placement.cpp.o.d"
  "CMakeFiles/rules.dir/Random.cpp.o"
  "CMakeFiles/rules.dir/Random.cpp.o.d"
  "CMakeFiles/rules.dir/State.cpp.o"
  "CMakeFiles/rules.dir/State.cpp.o.d"
  "CMakeFiles/rules.dir/Turns.cpp.o"
  "CMakeFiles/rules.dir/Turns.cpp.o.d"
  "librules.a"
  "librules.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/rules.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
