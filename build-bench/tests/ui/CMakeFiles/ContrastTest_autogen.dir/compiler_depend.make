# Empty custom commands generated dependencies file for ContrastTest_autogen.
# This may be replaced when dependencies are built.
