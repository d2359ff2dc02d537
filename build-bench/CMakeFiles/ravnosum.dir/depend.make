# Empty dependencies file for ravnosum.
# This may be replaced when dependencies are built.
