# Empty custom commands generated dependencies file for window_times_autogen.
# This may be replaced when dependencies are built.
