# Empty compiler generated dependencies file for ScreenReaderTest.
# This may be replaced when dependencies are built.
