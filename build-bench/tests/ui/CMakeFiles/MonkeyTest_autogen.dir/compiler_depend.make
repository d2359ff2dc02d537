# Empty custom commands generated dependencies file for MonkeyTest_autogen.
# This may be replaced when dependencies are built.
