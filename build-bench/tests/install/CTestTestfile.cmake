# CMake generated Testfile for 
# Source directory: /work/wt/starts/tests/install
# Build directory: /work/wt/starts/build-bench/tests/install
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[InstallTree]=] "bash" "/work/wt/starts/tests/install/install.sh" "/work/wt/starts/build-bench" "example.ravnosum.game")
set_tests_properties([=[InstallTree]=] PROPERTIES  LABELS "install" TIMEOUT "120" _BACKTRACE_TRIPLES "/work/wt/starts/tests/install/CMakeLists.txt;2;add_test;/work/wt/starts/tests/install/CMakeLists.txt;0;")
