# make run   builds and starts Tellwick
# make test  builds and runs every test
# make bench runs the benchmarks; make fuzz runs each fuzz target for a bounded time, starting
# from its seeds in fuzz/seeds/<target> and the inputs that once crashed it in
# fuzz/regressions/<target>, which the unit tests replay as well
BUILD ?= build
FUZZ_SECONDS ?= 60
CMAKE_FLAGS ?=

.PHONY: all setup build run test bench fuzz clean

all: build

setup:
	@bash tools/setup.sh

$(BUILD)/build.ninja:
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) >/dev/null

build: setup $(BUILD)/build.ninja
	@cmake --build $(BUILD)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ] && [ -z "$$QT_QPA_PLATFORM" ]; then \
	  echo "No display: run 'xvfb-run make run', or 'QT_QPA_PLATFORM=offscreen make run'."; exit 1; fi
	@$(BUILD)/tellwick

test: build
	@bash tools/setup.sh tools/test-packages.txt
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $$(nproc)

bench: setup
	@cmake -S . -B $(BUILD)-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTELLWICK_TESTS=OFF -DTELLWICK_BENCH=ON >/dev/null
	@cmake --build $(BUILD)-bench
	@for b in $(BUILD)-bench/bench/bench_*; do [ -f "$$b" ] && [ -x "$$b" ] || continue; QT_QPA_PLATFORM=offscreen "$$b" || exit 1; done

fuzz: setup
	@CXX=clang++ cmake -S . -B $(BUILD)-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTELLWICK_TESTS=OFF -DTELLWICK_FUZZ=ON >/dev/null
	@cmake --build $(BUILD)-fuzz
	@for f in $(BUILD)-fuzz/fuzz/fuzz_*; do [ -f "$$f" ] && [ -x "$$f" ] || continue; mkdir -p $(BUILD)-fuzz/corpus-$$(basename $$f); ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen "$$f" -max_total_time=$(FUZZ_SECONDS) -timeout=10 $(BUILD)-fuzz/corpus-$$(basename $$f) $$(ls -d fuzz/seeds/$$(basename $$f) fuzz/regressions/$$(basename $$f) 2>/dev/null) || exit 1; done

clean:
	rm -rf $(BUILD) $(BUILD)-bench $(BUILD)-fuzz
