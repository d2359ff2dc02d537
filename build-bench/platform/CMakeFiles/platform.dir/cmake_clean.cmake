file(REMOVE_RECURSE
  "CMakeFiles/platform_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/platform_autogen.dir/ParseCache.txt"
  "platform_autogen"
  "CMakeFiles/platform.dir/Centring.cpp.o"
  "CMakeFiles/platform.dir/Centring.cpp.o.d"
  "CMakeFiles/platform.dir/ConnectionLost.cpp.o"
  "CMakeFiles/platform.dir/ConnectionLost.cpp.o.d"
  "CMakeFiles/platform.dir/FixedSize.cpp.o"
  "CMakeFiles/platform.dir/FixedSize.cpp.o.d"
  "CMakeFiles/platform.dir/GtkBridge.cpp.o"
  "CMakeFiles/platform.dir/GtkBridge.cpp.o.d"
  "CMakeFiles/platform.dir/NormalHints.cpp.o"
  "CMakeFiles/platform.dir/NormalHints.cpp.o.d"
  "CMakeFiles/platform.dir/Utf8Locale.cpp.o"
  "CMakeFiles/platform.dir/Utf8Locale.cpp.o.d"
  "CMakeFiles/platform.dir/WaylandExit.cpp.o"
  "CMakeFiles/platform.dir/WaylandExit.cpp.o.d"
  "CMakeFiles/platform.dir/WindowSystem.cpp.o"
  "CMakeFiles/platform.dir/WindowSystem.cpp.o.d"
  "CMakeFiles/platform.dir/platform_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/platform.dir/platform_autogen/mocs_compilation.cpp.o.d"
  "libplatform.a"
  "libplatform.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/platform.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
