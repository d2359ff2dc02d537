file(REMOVE_RECURSE
  "CMakeFiles/rules_tests.dir/BoundsDeathTest.cpp.o"
  "CMakeFiles/rules_tests.dir/BoundsDeathTest.cpp.o.d"
  "CMakeFiles/rules_tests.dir/ComputerTest.cpp.o"
  "CMakeFiles/rules_tests.dir/ComputerTest.cpp.o.d"
  "CMakeFiles/rules_tests.dir/LineSumTest.cpp.o"
  "CMakeFiles/rules_tests.dir/LineSumTest.cpp.o.d"
  "CMakeFiles/rules_tests.dir/PlacementTest.cpp.o"
  "CMakeFiles/rules_tests.dir/PlacementTest.cpp.o.d"
  "CMakeFiles/rules_tests.dir/RandomTest.cpp.o"
  "CMakeFiles/rules_tests.dir/RandomTest.cpp.o.d"
  "CMakeFiles/rules_tests.dir/SelfPlayTest.cpp.o"
  "CMakeFiles/rules_tests.dir/SelfPlayTest.cpp.o.d"
  "CMakeFiles/rules_tests.dir/TurnsTest.cpp.o"
  "CMakeFiles/rules_tests.dir/TurnsTest.cpp.o.d"
  "CMakeFiles/rules_tests.dir/WalkTest.cpp.o"
  "CMakeFiles/rules_tests.dir/WalkTest.cpp.o.d"
  "rules_tests"
  "rules_tests.pdb"
  "rules_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/rules_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
