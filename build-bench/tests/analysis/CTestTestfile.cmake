# CMake generated Testfile for 
# Source directory: /work/wt/starts/tests/analysis
# Build directory: /work/wt/starts/build-bench/tests/analysis
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[EngineAgainstRules.EveryReachablePositionHasTheSameMoves]=] "/work/wt/starts/build-bench/tests/analysis/analysis_tests" "--gtest_filter=EngineAgainstRules.EveryReachablePositionHasTheSameMoves")
set_tests_properties([=[EngineAgainstRules.EveryReachablePositionHasTheSameMoves]=] PROPERTIES  COST "10" LABELS "analysis;slow" TIMEOUT "300" _BACKTRACE_TRIPLES "/usr/share/cmake-3.25/Modules/GoogleTest.cmake;402;add_test;/work/wt/starts/tests/analysis/CMakeLists.txt;10;gtest_add_tests;/work/wt/starts/tests/analysis/CMakeLists.txt;0;")
add_test([=[EngineKeys.EveryKeyNamesOnePosition]=] "/work/wt/starts/build-bench/tests/analysis/analysis_tests" "--gtest_filter=EngineKeys.EveryKeyNamesOnePosition")
set_tests_properties([=[EngineKeys.EveryKeyNamesOnePosition]=] PROPERTIES  LABELS "analysis" TIMEOUT "300" _BACKTRACE_TRIPLES "/usr/share/cmake-3.25/Modules/GoogleTest.cmake;402;add_test;/work/wt/starts/tests/analysis/CMakeLists.txt;10;gtest_add_tests;/work/wt/starts/tests/analysis/CMakeLists.txt;0;")
add_test([=[AnalyzeFigures]=] "bash" "/work/wt/starts/tests/analysis/analyze.sh" "/work/wt/starts/build-bench/ravnosum-analyze" "/work/wt/starts/tests/analysis/figures.txt")
set_tests_properties([=[AnalyzeFigures]=] PROPERTIES  LABELS "analysis" TIMEOUT "300" _BACKTRACE_TRIPLES "/work/wt/starts/tests/analysis/CMakeLists.txt;15;add_test;/work/wt/starts/tests/analysis/CMakeLists.txt;0;")
add_test([=[AnalyzePosition]=] "bash" "/work/wt/starts/tests/analysis/position.sh" "/work/wt/starts/build-bench/ravnosum-analyze")
set_tests_properties([=[AnalyzePosition]=] PROPERTIES  LABELS "analysis" TIMEOUT "300" _BACKTRACE_TRIPLES "/work/wt/starts/tests/analysis/CMakeLists.txt;17;add_test;/work/wt/starts/tests/analysis/CMakeLists.txt;0;")
add_test([=[AnalyzeMemory]=] "bash" "/work/wt/starts/tests/analysis/memory.sh" "/work/wt/starts/build-bench/ravnosum-analyze" "/work/wt/starts/tests/analysis/figures.txt")
set_tests_properties([=[AnalyzeMemory]=] PROPERTIES  LABELS "analysis" TIMEOUT "300" _BACKTRACE_TRIPLES "/work/wt/starts/tests/analysis/CMakeLists.txt;22;add_test;/work/wt/starts/tests/analysis/CMakeLists.txt;0;")
