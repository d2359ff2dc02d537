# CMake generated Testfile for 
# Source directory: /work/wt/starts/tests/rules
# Build directory: /work/wt/starts/build-bench/tests/rules
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/wt/starts/build-bench/tests/rules/rules_tests[1]_include.cmake")
add_test([=[WalkAllPositions.EveryPlacementMatchesTheRuleAndTheCountsHold]=] "/work/wt/starts/build-bench/tests/rules/rules_tests" "--gtest_filter=WalkAllPositions.EveryPlacementMatchesTheRuleAndTheCountsHold")
set_tests_properties([=[WalkAllPositions.EveryPlacementMatchesTheRuleAndTheCountsHold]=] PROPERTIES  COST "15" LABELS "rules;slow" TIMEOUT "600" _BACKTRACE_TRIPLES "/usr/share/cmake-3.25/Modules/GoogleTest.cmake;402;add_test;/work/wt/starts/tests/rules/CMakeLists.txt;24;gtest_add_tests;/work/wt/starts/tests/rules/CMakeLists.txt;0;")
