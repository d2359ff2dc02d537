# Empty custom commands generated dependencies file for PixelsTest_autogen.
# This may be replaced when dependencies are built.
