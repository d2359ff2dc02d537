# CMake generated Testfile for 
# Source directory: /work/wt/starts/tests/suite
# Build directory: /work/wt/starts/build-bench/tests/suite
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[EveryTestHasAKind]=] "/usr/bin/python3" "/work/wt/starts/tests/suite/kinds.py" "/usr/bin/ctest" "/work/wt/starts/build-bench")
set_tests_properties([=[EveryTestHasAKind]=] PROPERTIES  LABELS "suite" TIMEOUT "60" _BACKTRACE_TRIPLES "/work/wt/starts/tests/suite/CMakeLists.txt;2;add_test;/work/wt/starts/tests/suite/CMakeLists.txt;0;")
