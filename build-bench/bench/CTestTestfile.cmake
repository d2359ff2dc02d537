# CMake generated Testfile for 
# Source directory: /work/wt/starts/bench
# Build directory: /work/wt/starts/build-bench/bench
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
