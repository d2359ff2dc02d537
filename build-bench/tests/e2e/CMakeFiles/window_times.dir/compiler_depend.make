# Empty compiler generated dependencies file for window_times.
# This may be replaced when dependencies are built.
