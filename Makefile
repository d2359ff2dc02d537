# The two commands of the set-up: `make run` starts the game, `make test` runs every test.
# Each build is a preset of CMakePresets.json, so `cmake --preset NAME` and an IDE see
# the same builds: default (build/), sanitize (build-sanitize/), package (build-package/).
JOBS := $(shell nproc)
# Configures a preset's build directory the first time it is needed.
configure = test -f $(2)/CMakeCache.txt || cmake --preset $(1)

.PHONY: all build run test test-sanitize test-debian13 test-debian12 bench package test-package test-package-debian13 test-package-debian12 lint clean

all: build

build:
	@scripts/install-deps.sh build
	@$(call configure,default,build)
	cmake --build --preset default -j $(JOBS)

run: build
	./build/ravnosum

# Every test, side by side on every core: about 45 s here. `ctest --test-dir build -L rules`
# (or ui, e2e, analysis, install) runs one kind; `ctest --preset quick` leaves out the slow ones.
test:
	@scripts/install-deps.sh test
	@$(call configure,default,build)
	cmake --build --preset default -j $(JOBS)
	ctest --preset default -j $(JOBS)

# The sources' form: shellcheck over every shell script, and the C++ as .clang-format has it.
lint:
	@scripts/install-deps.sh lint
	scripts/lint.sh
	scripts/check-format.sh

# Every test again, with AddressSanitizer and UndefinedBehaviorSanitizer built in. A test that
# fails is run once more, so a fault that holds still fails, while two rare ones do not stop
# CI: Qt 6.4.2's Wayland client aborting a window's hide (status 134, about one hide in a
# thousand; see the README's Wayland paragraph) and a timed desktop test starved by the
# sanitizers' slower code with fifteen tests at once. The default build's `make test` runs
# each test once. The retry can go once Debian 12's Qt carries the fix.
test-sanitize:
	@scripts/install-deps.sh test
	@$(call configure,sanitize,build-sanitize)
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS) --repeat until-pass:2

# Every test on the other Debian release: a fresh clone of the last commit in a root of
# Debian 13 (or 12) made with mmdebstrap from this machine's mirror (build-roots/, kept for
# the next run), its packages installed there by install-deps.sh, then `make test` in
# namespaces of its own (scripts/debian-root.sh, which runs any command in such a root).
test-debian13:
	scripts/debian-root.sh --clone --deps test trixie -- make test JOBS=$(JOBS)

test-debian12:
	scripts/debian-root.sh --clone --deps test bookworm -- make test JOBS=$(JOBS)

# The benchmarks: games per second, a press through the window, start-up against an empty window,
# the analysis against its floor.
bench:
	@scripts/install-deps.sh bench
	@$(call configure,default,build)
	cmake --preset default -DRAVNOSUM_BENCH=ON >/dev/null
	cmake --build --preset default -j $(JOBS) --target bench

# The Debian package, build-package/ravnosum_VERSION_ARCH.deb: a Release build of its own
# (the tests' build/ stays as it is) with Debian's hardening flags, its programs stripped
# once at install and without RUNPATH, its dependencies worked out from the binaries by
# dpkg-shlibdeps (so on Debian 13 the package is Debian 13's). CPack stages the files and
# writes the control file; cmake/DebInstalledSize.cmake then sets Installed-Size as
# dpkg-gencontrol counts it (not from the file system's folder sizes) and builds the .deb
# with dpkg-deb, as Debian's own are built.
# The same commit makes the same bytes wherever and whenever it is built: Debian's flags
# map the source path to "." (-ffile-prefix-map), and every file, archive and archive
# member carries the time SOURCE_DATE_EPOCH, which is the last commit's (outside a git
# checkout, e.g. a release tarball, the changelog's newest entry's; one set in the
# environment wins). The umask is fixed while CPack stages and archives, as the archive
# keeps the modes of its directories and members.
BUILDFLAGS = DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get
env_source_date_epoch := $(SOURCE_DATE_EPOCH)
package: export SOURCE_DATE_EPOCH = $(or $(env_source_date_epoch),$(if $(wildcard .git),$(shell git log -1 --format=%ct)),$(shell date -d "$$(sed -n '/^ -- /{s/.*>  //p;q}' data/changelog)" +%s))
package:
	@scripts/install-deps.sh package
	cmake --preset package \
	  -DCMAKE_CXX_FLAGS="$$($(BUILDFLAGS) CPPFLAGS) $$($(BUILDFLAGS) CXXFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$($(BUILDFLAGS) LDFLAGS)" >/dev/null
	cmake --build --preset package -j $(JOBS)
	rm -f build-package/*.deb
	cd build-package && umask 022 && cpack
	@dpkg-deb -f build-package/ravnosum_*.deb Package Version Installed-Size | sed 's/^Installed-Size: .*/& KiB/'
	@dpkg-deb -c build-package/ravnosum_*.deb | awk '$$1 ~ /^-..x/ {sub(/^\./, "", $$6); print "Program: " $$6 ", " $$3 " bytes"}'
	@echo "Date of its files: $$(date -u -d @$$SOURCE_DATE_EPOCH '+%F %T UTC') (SOURCE_DATE_EPOCH=$$SOURCE_DATE_EPOCH)"

# The package on a clean Debian 12 root: lintian on it, its programs stripped and without
# RUNPATH, its Installed-Size as dpkg-gencontrol counts it; installed with only its declared
# dependencies, started under Xvfb (on a display nothing else uses: free-display.sh tests
# the choice), removed without a trace. Then Debian's way: the debhelper source package in
# tests/package/debian built with dpkg-buildpackage, which must need nothing beyond our
# install rules and make the same files. Last, reprotest builds the last commit four times,
# on the disk and on a tmpfs, varying all it can, and every build must make the same bytes.
# About three minutes here, the package's own build included.
test-package: package
	@scripts/install-deps.sh test-package
	tests/package/free-display.sh
	tests/package/package.sh build-package/ravnosum_*.deb
	tests/package/debhelper.sh build-package/ravnosum_*.deb
	tests/package/reproducible.sh

# The same on the other Debian release, in its root (scripts/debian-root.sh, as for
# test-debian13): `make package` there makes that release's package (its own dependencies,
# as dpkg-shlibdeps works them out there), which that release's lintian, a clean root of it,
# its debhelper and its reprotest then check. With the machine's network, for mmdebstrap and
# apt-get; the package test keeps its X servers apart from the machine's itself. About
# two and a half minutes once the root is there, four and a half from nothing.
test-package-debian13:
	scripts/debian-root.sh --clone --net --deps test-package trixie -- make test-package JOBS=$(JOBS)

test-package-debian12:
	scripts/debian-root.sh --clone --net --deps test-package bookworm -- make test-package JOBS=$(JOBS)

clean:
	rm -rf build build-release build-sanitize build-package
	@[ ! -d build-roots ] || ! grep -q " $$(pwd)/build-roots/" /proc/mounts || { echo "build-roots/ has file systems mounted" >&2; exit 1; }
	rm -rf --one-file-system build-roots
