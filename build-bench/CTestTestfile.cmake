# CMake generated Testfile for 
# Source directory: /work/wt/starts
# Build directory: /work/wt/starts/build-bench
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
subdirs("rules")
subdirs("analysis")
subdirs("tests/rules")
subdirs("tests/analysis")
subdirs("platform")
subdirs("ui")
subdirs("app")
subdirs("bench")
subdirs("tests/ui")
subdirs("tests/e2e")
subdirs("tests/install")
subdirs("tests/suite")
