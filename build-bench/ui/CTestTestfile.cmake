# CMake generated Testfile for 
# Source directory: /work/wt/starts/ui
# Build directory: /work/wt/starts/build-bench/ui
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
