
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/starts/ui/AccessibleRoles.cpp" "ui/CMakeFiles/ui.dir/AccessibleRoles.cpp.o" "gcc" "ui/CMakeFiles/ui.dir/AccessibleRoles.cpp.o.d"
  "/work/wt/starts/ui/Announcer.cpp" "ui/CMakeFiles/ui.dir/Announcer.cpp.o" "gcc" "ui/CMakeFiles/ui.dir/Announcer.cpp.o.d"
  "/work/wt/starts/ui/ClickLabel.cpp" "ui/CMakeFiles/ui.dir/ClickLabel.cpp.o" "gcc" "ui/CMakeFiles/ui.dir/ClickLabel.cpp.o.d"
  "/work/wt/starts/ui/Colours.cpp" "ui/CMakeFiles/ui.dir/Colours.cpp.o" "gcc" "ui/CMakeFiles/ui.dir/Colours.cpp.o.d"
  "/work/wt/starts/ui/Fonts.cpp" "ui/CMakeFiles/ui.dir/Fonts.cpp.o" "gcc" "ui/CMakeFiles/ui.dir/Fonts.cpp.o.d"
  "/work/wt/starts/ui/Icon.cpp" "ui/CMakeFiles/ui.dir/Icon.cpp.o" "gcc" "ui/CMakeFiles/ui.dir/Icon.cpp.o.d"
  "/work/wt/starts/ui/InputBlock.cpp" "ui/CMakeFiles/ui.dir/InputBlock.cpp.o" "gcc" "ui/CMakeFiles/ui.dir/InputBlock.cpp.o.d"
  "/work/wt/starts/ui/Unit1.cpp" "ui/CMakeFiles/ui.dir/Unit1.cpp.o" "gcc" "ui/CMakeFiles/ui.dir/Unit1.cpp.o.d"
  "/work/wt/starts/ui/Unit2.cpp" "ui/CMakeFiles/ui.dir/Unit2.cpp.o" "gcc" "ui/CMakeFiles/ui.dir/Unit2.cpp.o.d"
  "/work/wt/starts/ui/Wiring.cpp" "ui/CMakeFiles/ui.dir/Wiring.cpp.o" "gcc" "ui/CMakeFiles/ui.dir/Wiring.cpp.o.d"
  "/work/wt/starts/build-bench/ui/ui_autogen/mocs_compilation.cpp" "ui/CMakeFiles/ui.dir/ui_autogen/mocs_compilation.cpp.o" "gcc" "ui/CMakeFiles/ui.dir/ui_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/starts/build-bench/rules/CMakeFiles/rules.dir/DependInfo.cmake"
  "/work/wt/starts/build-bench/platform/CMakeFiles/platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
