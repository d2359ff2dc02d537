# The two commands of the set-up: `make run` starts the game, `make test` runs every test.
BUILD_DIR := build
JOBS := $(shell nproc)
CONFIGURE = test -f $(BUILD_DIR)/CMakeCache.txt || cmake -S . -B $(BUILD_DIR)

SANITIZE_DIR := build-sanitize
SANITIZE_ENV := ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitize/lsan.supp \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

.PHONY: all build run test test-sanitize bench package test-package clean

all: build

build:
	@scripts/install-deps.sh build
	@$(CONFIGURE)
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	./$(BUILD_DIR)/ravnosum

test:
	@scripts/install-deps.sh test
	@$(CONFIGURE)
	cmake --build $(BUILD_DIR) -j $(JOBS)
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# Every test again, with AddressSanitizer and UndefinedBehaviorSanitizer built in.
test-sanitize:
	@scripts/install-deps.sh test
	@test -f $(SANITIZE_DIR)/CMakeCache.txt || cmake -S . -B $(SANITIZE_DIR) -DRAVNOSUM_SANITIZE=ON
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && $(SANITIZE_ENV) ctest --output-on-failure -j $(JOBS)

# The benchmarks: games per second, a press through the window, start-up against an empty window.
bench:
	@scripts/install-deps.sh bench
	@$(CONFIGURE)
	cmake -S . -B $(BUILD_DIR) -DRAVNOSUM_BENCH=ON >/dev/null
	cmake --build $(BUILD_DIR) -j $(JOBS) --target bench

# The Debian package, build-package/ravnosum_VERSION_ARCH.deb: a Release build of its own
# (the tests' build/ stays as it is) with Debian's hardening flags, stripped by CPack,
# its dependencies worked out from the binaries.
PACKAGE_DIR := build-package
BUILDFLAGS = DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get
package:
	@scripts/install-deps.sh package
	cmake -S . -B $(PACKAGE_DIR) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
	  -DCMAKE_CXX_FLAGS="$$($(BUILDFLAGS) CPPFLAGS) $$($(BUILDFLAGS) CXXFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$($(BUILDFLAGS) LDFLAGS)" >/dev/null
	cmake --build $(PACKAGE_DIR) -j $(JOBS)
	rm -f $(PACKAGE_DIR)/*.deb
	cd $(PACKAGE_DIR) && cpack
	@dpkg-deb -f $(PACKAGE_DIR)/ravnosum_*.deb Package Version Installed-Size | sed 's/^Installed-Size: .*/& KiB/'

# The package on a clean Debian 12 root: installed with only its declared dependencies,
# started under Xvfb, removed without a trace; and lintian on it.
test-package: package
	@scripts/install-deps.sh test-package
	tests/package/package.sh $(PACKAGE_DIR)/ravnosum_*.deb

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(PACKAGE_DIR)
