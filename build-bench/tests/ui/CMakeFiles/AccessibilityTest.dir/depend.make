# Empty dependencies file for AccessibilityTest.
# This may be replaced when dependencies are built.
