file(REMOVE_RECURSE
  "CMakeFiles/e2e_layout"
  "layout.py"
  "layout.sh"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/e2e_layout.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
