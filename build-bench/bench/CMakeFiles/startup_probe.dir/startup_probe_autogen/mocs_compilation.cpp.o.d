bench/CMakeFiles/startup_probe.dir/startup_probe_autogen/mocs_compilation.cpp.o: \
 /work/wt/starts/build-bench/bench/startup_probe_autogen/mocs_compilation.cpp \
 /usr/include/stdc-predef.h
