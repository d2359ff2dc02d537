# Empty custom commands generated dependencies file for press_bench_autogen.
# This may be replaced when dependencies are built.
