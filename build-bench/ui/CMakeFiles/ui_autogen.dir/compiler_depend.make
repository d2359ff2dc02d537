# Empty custom commands generated dependencies file for ui_autogen.
# This may be replaced when dependencies are built.
