# Empty compiler generated dependencies file for press_bench.
# This may be replaced when dependencies are built.
