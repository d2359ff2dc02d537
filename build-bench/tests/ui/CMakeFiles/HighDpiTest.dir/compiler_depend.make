# Empty compiler generated dependencies file for HighDpiTest.
# This may be replaced when dependencies are built.
