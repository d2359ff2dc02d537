# Empty custom commands generated dependencies file for ravnosum_compressed.
# This may be replaced when dependencies are built.
