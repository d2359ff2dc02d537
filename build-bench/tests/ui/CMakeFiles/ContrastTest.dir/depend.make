# Empty dependencies file for ContrastTest.
# This may be replaced when dependencies are built.
