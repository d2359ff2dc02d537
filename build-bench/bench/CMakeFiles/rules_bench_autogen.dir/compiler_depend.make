# Empty custom commands generated dependencies file for rules_bench_autogen.
# This may be replaced when dependencies are built.
