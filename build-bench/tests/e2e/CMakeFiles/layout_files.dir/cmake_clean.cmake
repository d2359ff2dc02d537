file(REMOVE_RECURSE
  "CMakeFiles/layout_files_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/layout_files_autogen.dir/ParseCache.txt"
  "layout_files_autogen"
  "CMakeFiles/layout_files.dir/layout_files.cpp.o"
  "CMakeFiles/layout_files.dir/layout_files.cpp.o.d"
  "CMakeFiles/layout_files.dir/layout_files_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/layout_files.dir/layout_files_autogen/mocs_compilation.cpp.o.d"
  "layout_files"
  "layout_files.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/layout_files.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
