# Empty custom commands generated dependencies file for ScreenReaderTest_autogen.
# This may be replaced when dependencies are built.
