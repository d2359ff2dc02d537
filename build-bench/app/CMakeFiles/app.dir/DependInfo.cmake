
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/starts/app/CloseOnSignals.cpp" "app/CMakeFiles/app.dir/CloseOnSignals.cpp.o" "gcc" "app/CMakeFiles/app.dir/CloseOnSignals.cpp.o.d"
  "/work/wt/starts/app/DisplayCheck.cpp" "app/CMakeFiles/app.dir/DisplayCheck.cpp.o" "gcc" "app/CMakeFiles/app.dir/DisplayCheck.cpp.o.d"
  "/work/wt/starts/app/FontConfigLoader.cpp" "app/CMakeFiles/app.dir/FontConfigLoader.cpp.o" "gcc" "app/CMakeFiles/app.dir/FontConfigLoader.cpp.o.d"
  "/work/wt/starts/app/StartMessages.cpp" "app/CMakeFiles/app.dir/StartMessages.cpp.o" "gcc" "app/CMakeFiles/app.dir/StartMessages.cpp.o.d"
  "/work/wt/starts/build-bench/app/app_autogen/mocs_compilation.cpp" "app/CMakeFiles/app.dir/app_autogen/mocs_compilation.cpp.o" "gcc" "app/CMakeFiles/app.dir/app_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
