# Empty custom commands generated dependencies file for AccessibilityTest_autogen.
# This may be replaced when dependencies are built.
