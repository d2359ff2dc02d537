# Empty custom commands generated dependencies file for e2e_layout.
# This may be replaced when dependencies are built.
