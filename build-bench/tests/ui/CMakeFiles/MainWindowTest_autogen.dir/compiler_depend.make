# Empty custom commands generated dependencies file for MainWindowTest_autogen.
# This may be replaced when dependencies are built.
