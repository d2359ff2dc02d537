
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/starts/tests/rules/BoundsDeathTest.cpp" "tests/rules/CMakeFiles/rules_tests.dir/BoundsDeathTest.cpp.o" "gcc" "tests/rules/CMakeFiles/rules_tests.dir/BoundsDeathTest.cpp.o.d"
  "/work/wt/starts/tests/rules/ComputerTest.cpp" "tests/rules/CMakeFiles/rules_tests.dir/ComputerTest.cpp.o" "gcc" "tests/rules/CMakeFiles/rules_tests.dir/ComputerTest.cpp.o.d"
  "/work/wt/starts/tests/rules/LineSumTest.cpp" "tests/rules/CMakeFiles/rules_tests.dir/LineSumTest.cpp.o" "gcc" "tests/rules/CMakeFiles/rules_tests.dir/LineSumTest.cpp.o.d"
  "/work/wt/starts/tests/rules/PlacementTest.cpp" "tests/rules/CMakeFiles/rules_tests.dir/PlacementTest.cpp.o" "gcc" "tests/rules/CMakeFiles/rules_tests.dir/PlacementTest.cpp.o.d"
  "/work/wt/starts/tests/rules/RandomTest.cpp" "tests/rules/CMakeFiles/rules_tests.dir/RandomTest.cpp.o" "gcc" "tests/rules/CMakeFiles/rules_tests.dir/RandomTest.cpp.o.d"
  "/work/wt/starts/tests/rules/SelfPlayTest.cpp" "tests/rules/CMakeFiles/rules_tests.dir/SelfPlayTest.cpp.o" "gcc" "tests/rules/CMakeFiles/rules_tests.dir/SelfPlayTest.cpp.o.d"
  "/work/wt/starts/tests/rules/TurnsTest.cpp" "tests/rules/CMakeFiles/rules_tests.dir/TurnsTest.cpp.o" "gcc" "tests/rules/CMakeFiles/rules_tests.dir/TurnsTest.cpp.o.d"
  "/work/wt/starts/tests/rules/WalkTest.cpp" "tests/rules/CMakeFiles/rules_tests.dir/WalkTest.cpp.o" "gcc" "tests/rules/CMakeFiles/rules_tests.dir/WalkTest.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/starts/build-bench/rules/CMakeFiles/rules.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
