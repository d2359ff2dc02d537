# Empty compiler generated dependencies file for MainWindowTest.
# This may be replaced when dependencies are built.
