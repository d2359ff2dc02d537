file(REMOVE_RECURSE
  "CMakeFiles/ravnosum_compressed"
  "compressed/changelog.gz"
  "compressed/ravnosum-analyze.6.gz"
  "compressed/ravnosum.6.gz"
  "compressed/ru/ravnosum-analyze.6.gz"
  "compressed/ru/ravnosum.6.gz"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/ravnosum_compressed.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
