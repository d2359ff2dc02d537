# Empty custom commands generated dependencies file for HighDpiTest_autogen.
# This may be replaced when dependencies are built.
