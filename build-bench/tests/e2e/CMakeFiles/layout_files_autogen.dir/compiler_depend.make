# Empty custom commands generated dependencies file for layout_files_autogen.
# This may be replaced when dependencies are built.
