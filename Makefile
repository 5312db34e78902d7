# make run   builds and starts Tellwick
# make test  builds and runs every test
# make bench runs the benchmarks; make fuzz installs clang (tools/fuzz-packages.txt) and runs each
# fuzz target for a bounded time, starting from its seeds in fuzz/seeds/<target> and the inputs
# that once failed it in fuzz/regressions/<target>, which the unit tests replay as well; it stops
# at the first crash, sanitizer report or hang and keeps that input (tools/fuzz.sh)
# JOBS is how many compilers (and tests) run at once, in every build alike
BUILD ?= build
FUZZ_SECONDS ?= 60
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)

.PHONY: all setup build run test bench fuzz clean

all: build

setup:
	@bash tools/setup.sh

$(BUILD)/build.ninja:
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) >/dev/null

build: setup $(BUILD)/build.ninja
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ] && [ -z "$$QT_QPA_PLATFORM" ]; then \
	  echo "No display: run 'xvfb-run make run', or 'QT_QPA_PLATFORM=offscreen make run'."; exit 1; fi
	@$(BUILD)/tellwick

test: build
	@bash tools/setup.sh tools/test-packages.txt
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: setup
	@cmake -S . -B $(BUILD)-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTELLWICK_TESTS=OFF -DTELLWICK_BENCH=ON >/dev/null
	@cmake --build $(BUILD)-bench -j $(JOBS)
	@for b in $(BUILD)-bench/bench/bench_*; do [ -f "$$b" ] && [ -x "$$b" ] || continue; QT_QPA_PLATFORM=offscreen "$$b" || exit 1; done

fuzz: setup
	@bash tools/setup.sh tools/fuzz-packages.txt
	@CXX=clang++ cmake -S . -B $(BUILD)-fuzz -G Ninja $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTELLWICK_TESTS=OFF -DTELLWICK_FUZZ=ON >/dev/null
	@cmake --build $(BUILD)-fuzz -j $(JOBS)
	@bash tools/fuzz.sh $(BUILD)-fuzz $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD) $(BUILD)-bench $(BUILD)-fuzz
