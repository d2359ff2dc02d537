bench/CMakeFiles/empty_window.dir/empty_window_autogen/mocs_compilation.cpp.o: \
 /work/wt/starts/build-bench/bench/empty_window_autogen/mocs_compilation.cpp \
 /usr/include/stdc-predef.h
