# CMake generated Testfile for 
# Source directory: /work/wt/starts/rules
# Build directory: /work/wt/starts/build-bench/rules
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
