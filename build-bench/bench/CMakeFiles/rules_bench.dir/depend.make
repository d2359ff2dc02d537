# Empty dependencies file for rules_bench.
# This may be replaced when dependencies are built.
