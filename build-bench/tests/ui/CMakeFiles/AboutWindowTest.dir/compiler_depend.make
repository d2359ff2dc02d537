# Empty compiler generated dependencies file for AboutWindowTest.
# This may be replaced when dependencies are built.
