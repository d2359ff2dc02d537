# The two commands of the set-up: `make run` starts the game, `make test` runs every test.
BUILD_DIR := build
JOBS := $(shell nproc)
CONFIGURE = test -f $(BUILD_DIR)/CMakeCache.txt || cmake -S . -B $(BUILD_DIR)

.PHONY: all build run test clean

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

clean:
	rm -rf $(BUILD_DIR)
