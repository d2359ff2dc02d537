# Empty custom commands generated dependencies file for startup_probe_autogen.
# This may be replaced when dependencies are built.
