# Empty custom commands generated dependencies file for NormalHintsTest_autogen.
# This may be replaced when dependencies are built.
