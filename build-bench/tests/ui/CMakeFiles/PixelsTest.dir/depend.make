# Empty dependencies file for PixelsTest.
# This may be replaced when dependencies are built.
