# Empty compiler generated dependencies file for ui_resources_1.
# This may be replaced when dependencies are built.
