# Empty dependencies file for NormalHintsTest.
# This may be replaced when dependencies are built.
