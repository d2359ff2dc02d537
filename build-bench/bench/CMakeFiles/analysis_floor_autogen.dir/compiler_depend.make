# Empty custom commands generated dependencies file for analysis_floor_autogen.
# This may be replaced when dependencies are built.
