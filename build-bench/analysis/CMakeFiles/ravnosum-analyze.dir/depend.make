# Empty dependencies file for ravnosum-analyze.
# This may be replaced when dependencies are built.
