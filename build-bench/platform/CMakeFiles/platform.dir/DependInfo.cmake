
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/starts/platform/Centring.cpp" "platform/CMakeFiles/platform.dir/Centring.cpp.o" "gcc" "platform/CMakeFiles/platform.dir/Centring.cpp.o.d"
  "/work/wt/starts/platform/ConnectionLost.cpp" "platform/CMakeFiles/platform.dir/ConnectionLost.cpp.o" "gcc" "platform/CMakeFiles/platform.dir/ConnectionLost.cpp.o.d"
  "/work/wt/starts/platform/FixedSize.cpp" "platform/CMakeFiles/platform.dir/FixedSize.cpp.o" "gcc" "platform/CMakeFiles/platform.dir/FixedSize.cpp.o.d"
  "/work/wt/starts/platform/GtkBridge.cpp" "platform/CMakeFiles/platform.dir/GtkBridge.cpp.o" "gcc" "platform/CMakeFiles/platform.dir/GtkBridge.cpp.o.d"
  "/work/wt/starts/platform/NormalHints.cpp" "platform/CMakeFiles/platform.dir/NormalHints.cpp.o" "gcc" "platform/CMakeFiles/platform.dir/NormalHints.cpp.o.d"
  "/work/wt/starts/platform/Utf8Locale.cpp" "platform/CMakeFiles/platform.dir/Utf8Locale.cpp.o" "gcc" "platform/CMakeFiles/platform.dir/Utf8Locale.cpp.o.d"
  "/work/wt/starts/platform/WaylandExit.cpp" "platform/CMakeFiles/platform.dir/WaylandExit.cpp.o" "gcc" "platform/CMakeFiles/platform.dir/WaylandExit.cpp.o.d"
  "/work/wt/starts/platform/WindowSystem.cpp" "platform/CMakeFiles/platform.dir/WindowSystem.cpp.o" "gcc" "platform/CMakeFiles/platform.dir/WindowSystem.cpp.o.d"
  "/work/wt/starts/build-bench/platform/platform_autogen/mocs_compilation.cpp" "platform/CMakeFiles/platform.dir/platform_autogen/mocs_compilation.cpp.o" "gcc" "platform/CMakeFiles/platform.dir/platform_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
