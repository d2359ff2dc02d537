
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/starts/tests/ui/AboutWindowTest.cpp" "tests/ui/CMakeFiles/AboutWindowTest.dir/AboutWindowTest.cpp.o" "gcc" "tests/ui/CMakeFiles/AboutWindowTest.dir/AboutWindowTest.cpp.o.d"
  "/work/wt/starts/build-bench/tests/ui/AboutWindowTest_autogen/mocs_compilation.cpp" "tests/ui/CMakeFiles/AboutWindowTest.dir/AboutWindowTest_autogen/mocs_compilation.cpp.o" "gcc" "tests/ui/CMakeFiles/AboutWindowTest.dir/AboutWindowTest_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/starts/build-bench/ui/CMakeFiles/ui.dir/DependInfo.cmake"
  "/work/wt/starts/build-bench/platform/CMakeFiles/platform.dir/DependInfo.cmake"
  "/work/wt/starts/build-bench/rules/CMakeFiles/rules.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
