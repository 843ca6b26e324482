# Everyday commands over the CMake presets; ./dev.sh <target> runs any of them on a machine
# without make. Each target installs the Debian packages it needs where they are missing (with
# sudo when not run as root).
PRESET ?= default
BUILD := build/$(PRESET)

.PHONY: help run test test-on-two-cores test-as-on-a-desktop soak fuzz tidy build configure bench package install uninstall screenshots clean

help:
	@echo "Each target also runs as ./dev.sh <target>, which installs make where it is missing."
	@echo "make run          install what is missing, build, and start Тонарик"
	@echo "                  (without a display: render the first screen to a PNG file)"
	@echo "make test         install what is missing, build, and run the whole test suite,"
	@echo "                  then the unit tests again under AddressSanitizer and UBSan,"
	@echo "                  once more built with clang++, then the paste's fuzzer for 30 seconds"
	@echo "make test-on-two-cores"
	@echo "                  the default suite once more on two processors, two tests at a time"
	@echo "make test-as-on-a-desktop"
	@echo "                  the default suite once more with a desktop's Qt and GTK settings set,"
	@echo "                  which no test may take"
	@echo "make soak         a million random user actions against the reference model"
	@echo "make fuzz         fuzz the paste for 10 minutes and print the texts tried and the coverage"
	@echo "make tidy         run clang-tidy's checks of .clang-tidy over every source file"
	@echo "make bench        build and run the benchmarks (BENCH_QUICK=1 for a short smoke run)"
	@echo "make package      build the .deb package into $(BUILD)"
	@echo "make install      install into PREFIX (default /usr/local), through sudo where needed"
	@echo "make uninstall    remove what make install put there"
	@echo "make screenshots  remake the README's pictures in docs/ on a virtual X server"
	@echo "make clean        remove the build folders"
	@echo "make configure    configure $(BUILD) from its CMake preset (another: PRESET=<name>)"
	@echo "make build        configure and build $(BUILD), installing nothing"
	@echo "make help         this list"

configure:
	cmake --preset $(PRESET)

build: configure
	cmake --build --preset $(PRESET)

# Only the program, and the grabber that saves its first screen where no display is at hand:
# not the test suite.
run:
	scripts/install-deps.sh run
	$(MAKE) --no-print-directory configure
	cmake --build --preset $(PRESET) --target tonarik tonarik_grabwindow
	scripts/run.sh $(BUILD)

# The workflows of CMakePresets.json, each a configure, a build and a test run.
test:
	scripts/install-deps.sh test
	cmake --workflow --preset test
	cmake --workflow --preset asan
	cmake --workflow --preset clang
	cmake --workflow --preset fuzz

# What a small machine gives the suite: two processors, two tests at a time.
test-on-two-cores:
	scripts/install-deps.sh test
	$(MAKE) --no-print-directory build
	scripts/on-two-cores.sh ctest --preset $(PRESET) -j2

# What a user's desktop gives every Qt program: a GTK theme, a scale, a font resolution, a style,
# a Wayland session (CMakePresets.json lists them). The tests set their own.
test-as-on-a-desktop:
	scripts/install-deps.sh test
	$(MAKE) --no-print-directory build
	ctest --preset as-on-a-desktop

soak:
	scripts/install-deps.sh test
	$(MAKE) --no-print-directory build
	cmake --build --preset $(PRESET) --target soak

# The paste's fuzzer, a clang build of its own in build/fuzz, on one core.
fuzz:
	scripts/install-deps.sh fuzz
	TONARIK_FUZZ_SECONDS=600 cmake --workflow --preset fuzz

# Several minutes on two processors: a target of its own, not a step of make test.
tidy:
	scripts/install-deps.sh tidy
	scripts/tidy.sh

bench:
	scripts/install-deps.sh test
	$(MAKE) --no-print-directory build
	scripts/bench.sh $(BUILD)

package:
	scripts/install-deps.sh package
	$(MAKE) --no-print-directory build
	cmake --build $(BUILD) --target package

PREFIX ?= /usr/local

install:
	scripts/install-deps.sh install
	$(MAKE) --no-print-directory build
	scripts/install.sh $(BUILD) $(PREFIX)

uninstall:
	scripts/uninstall.sh $(BUILD) $(PREFIX)

screenshots:
	scripts/install-deps.sh test
	$(MAKE) --no-print-directory build
	ctest --preset $(PRESET) -R '^e2e_screenshots$$'
	cp $(BUILD)/screenshots/main-window.png $(BUILD)/screenshots/eyedropper.png \
		$(BUILD)/screenshots/loupe.png $(BUILD)/screenshots/about-box.png docs/

clean:
	rm -rf build
