# Empty custom commands generated dependencies file for ui_other_files.
# This may be replaced when dependencies are built.
