# The whole set-up: `make run` and `make test`.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local

.PHONY: all deps configure build run test bench install uninstall clean

all: build

deps:
	bash scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/bin/Glyphmoor

test: build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

# Desktop menus, "Open with" and the icon theme take in what was added or
# removed; not when staging into DESTDIR, nor where the tools are missing.
REFRESH_DESKTOP_CACHES = \
	if [ -z "$(DESTDIR)" ]; then \
		if command -v update-desktop-database >/dev/null && [ -d "$(PREFIX)/share/applications" ]; then \
			update-desktop-database -q "$(PREFIX)/share/applications"; fi; \
		if command -v gtk-update-icon-cache >/dev/null && [ -d "$(PREFIX)/share/icons/hicolor" ]; then \
			gtk-update-icon-cache -q -t "$(PREFIX)/share/icons/hicolor"; fi; \
	fi

# The program, tools, libraries, desktop entry, icons, man pages and help
# under $(PREFIX) (DESTDIR for staging); desktop menus pick the entry up.
install: build
	DESTDIR=$(DESTDIR) cmake --install $(BUILD_DIR) --prefix $(PREFIX)
	@$(REFRESH_DESKTOP_CACHES)

# Removes exactly what the last `make install` from $(BUILD_DIR) installed
# (its install_manifest.txt), then refreshes the desktop caches again.
uninstall:
	bash scripts/uninstall.sh $(BUILD_DIR)
	@$(REFRESH_DESKTOP_CACHES)

bench: build
	bash bench/run.sh $(BUILD_DIR)

.PHONY: package package-test screenshots docs-screenshots

# The Debian package (CPack) in $(BUILD_DIR): glyphmoor_VERSION_ARCH.deb.
package: build
	cmake --build $(BUILD_DIR) --target package

# Packages the build that is there (nothing is compiled), checks it with
# lintian, installs it (as root into this system, else into a dpkg --root
# image), runs it and purges it. CI runs it after `make test`.
package-test:
	bash tests/package/package-test.sh $(BUILD_DIR)

# Renews the pictures of the AppStream data from the program itself.
screenshots: build
	cmake --build $(BUILD_DIR) --target program_modules_tests
	GLYPHMOOR_GRAB_DIR=$(CURDIR)/data/screenshots QT_QPA_PLATFORM=offscreen \
		$(BUILD_DIR)/bin/program_modules_tests --gtest_filter='Screenshots.EachWindowAtWork*'

# Renews the README's pictures of the main window (docs/), grabbed on an
# offscreen screen of 1920 × 1200 pixels.
docs-screenshots: build
	cmake --build $(BUILD_DIR) --target program_modules_tests
	GLYPHMOOR_GRAB_DIR=$(CURDIR)/docs QT_QPA_PLATFORM=offscreen:configfile=$(CURDIR)/tests/package/screen-1920x1200.json \
		$(BUILD_DIR)/bin/program_modules_tests --gtest_filter='Screenshots.TheMainWindow*'

.PHONY: fuzz fuzz-build test-sanitize test-sanitize-widget-free ci-sanitize

# The suite under AddressSanitizer and UndefinedBehaviorSanitizer, in a
# build folder of its own.
SANITIZE_DIR ?= build-asan
SANITIZE_CONFIGURE = cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DGLYPHMOOR_SANITIZE=ON -DGLYPHMOOR_BUILD_BENCH=OFF $(CMAKE_FLAGS)
test-sanitize: deps
	$(SANITIZE_CONFIGURE)
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(SANITIZE_DIR) --output-on-failure -j $(JOBS)

# Only the suites of the parts without windows (platform core, class
# library, engines, tools; label "widget-free"), in the same folder: what
# CI can afford to build twice.
test-sanitize-widget-free: deps
	$(SANITIZE_CONFIGURE)
	cmake --build $(SANITIZE_DIR) --target widget_free_suites -j $(JOBS)
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(SANITIZE_DIR) -L widget-free --output-on-failure -j $(JOBS)

# The libFuzzer targets (clang, with the sanitizers) in a build folder of
# their own, each run for FUZZ_SECONDS from the seeds in tests/fuzz/seeds.
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 600
fuzz-build: deps
	CXX=clang++ cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLYPHMOOR_FUZZ=ON -DGLYPHMOOR_SANITIZE=ON -DGLYPHMOOR_BUILD_TESTS=OFF -DGLYPHMOOR_BUILD_BENCH=OFF
	cmake --build $(FUZZ_DIR) --target fuzzers -j $(JOBS)

fuzz: fuzz-build
	bash tests/fuzz/run.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

# What CI adds to `make test`: the widget-free suites under the sanitizers
# and a smoke run of every fuzz target from its seeds.
FUZZ_SMOKE_SECONDS ?= 60
ci-sanitize: test-sanitize-widget-free fuzz-build
	bash tests/fuzz/run.sh $(FUZZ_DIR) $(FUZZ_SMOKE_SECONDS)

clean:
	rm -rf $(BUILD_DIR)
