# Empty custom commands generated dependencies file for ui_resources_1_autogen.
# This may be replaced when dependencies are built.
