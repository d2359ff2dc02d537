# Empty dependencies file for layout_files.
# This may be replaced when dependencies are built.
