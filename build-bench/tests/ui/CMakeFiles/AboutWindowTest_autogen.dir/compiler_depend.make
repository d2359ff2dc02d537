# Empty custom commands generated dependencies file for AboutWindowTest_autogen.
# This may be replaced when dependencies are built.
