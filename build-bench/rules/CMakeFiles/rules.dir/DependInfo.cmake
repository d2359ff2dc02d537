
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/starts/rules/Computer.cpp" "rules/CMakeFiles/rules.dir/Computer.cpp.o" "gcc" "rules/CMakeFiles/rules.dir/Computer.cpp.o.d"
  "/work/wt/starts/rules/LineSum.cpp" "rules/CMakeFiles/rules.dir/LineSum.cpp.o" "gcc" "rules/CMakeFiles/rules.dir/LineSum.cpp.o.d"
  "/work/wt/starts/rules/Placement.cpp" "rules/CMakeFiles/rules.dir/Placement.cpp.o" "gcc" "rules/CMakeFiles/rules.dir/Placement.cpp.o.d"
  "/work/wt/starts/rules/Random.cpp" "rules/CMakeFiles/rules.dir/Random.cpp.o" "gcc" "rules/CMakeFiles/rules.dir/Random.cpp.o.d"
  "/work/wt/starts/rules/State.cpp" "rules/CMakeFiles/rules.dir/State.cpp.o" "gcc" "rules/CMakeFiles/rules.dir/State.cpp.o.d"
  "/work/wt/starts/rules/Turns.cpp" "rules/CMakeFiles/rules.dir/Turns.cpp.o" "gcc" "rules/CMakeFiles/rules.dir/Turns.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
