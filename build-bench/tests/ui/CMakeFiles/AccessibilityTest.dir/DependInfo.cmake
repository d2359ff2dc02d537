
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/starts/tests/ui/AccessibilityTest.cpp" "tests/ui/CMakeFiles/AccessibilityTest.dir/AccessibilityTest.cpp.o" "gcc" "tests/ui/CMakeFiles/AccessibilityTest.dir/AccessibilityTest.cpp.o.d"
  "/work/wt/starts/build-bench/tests/ui/AccessibilityTest_autogen/mocs_compilation.cpp" "tests/ui/CMakeFiles/AccessibilityTest.dir/AccessibilityTest_autogen/mocs_compilation.cpp.o" "gcc" "tests/ui/CMakeFiles/AccessibilityTest.dir/AccessibilityTest_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/starts/build-bench/ui/CMakeFiles/ui.dir/DependInfo.cmake"
  "/work/wt/starts/build-bench/platform/CMakeFiles/platform.dir/DependInfo.cmake"
  "/work/wt/starts/build-bench/rules/CMakeFiles/rules.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
