# Empty dependencies file for MonkeyTest.
# This may be replaced when dependencies are built.
