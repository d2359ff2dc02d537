# Empty custom commands generated dependencies file for ravnosum_autogen.
# This may be replaced when dependencies are built.
