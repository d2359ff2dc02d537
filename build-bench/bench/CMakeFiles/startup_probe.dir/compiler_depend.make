# Empty compiler generated dependencies file for startup_probe.
# This may be replaced when dependencies are built.
