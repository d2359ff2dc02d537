# The two commands of the set-up: `make run` starts the game, `make test` runs every test.
BUILD_DIR := build
JOBS := $(shell nproc)
CONFIGURE = test -f $(BUILD_DIR)/CMakeCache.txt || cmake -S . -B $(BUILD_DIR)

SANITIZE_DIR := build-sanitize
SANITIZE_ENV := ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitize/lsan.supp \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

.PHONY: all build run test test-sanitize bench package clean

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

# A Debian package of the game in build/, its dependencies worked out from the binary.
package:
	@scripts/install-deps.sh package
	@$(CONFIGURE)
	cmake --build $(BUILD_DIR) -j $(JOBS)
	cd $(BUILD_DIR) && cpack

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR)
