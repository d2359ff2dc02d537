# Empty dependencies file for analysis_floor.
# This may be replaced when dependencies are built.
