# The two commands a new machine needs: `make play` and `make test` (`./play` and `./test` do the
# same where make is not installed yet).
.PHONY: play test deps build-release build-asan build-tsan test-asan test-tsan test-kill \
        fuzz-build test-fuzz fuzz bench install clean

# The fuzz and thread-sanitizer runs need clang (scripts/install-deps.sh installs it).
CLANG := $(shell command -v clang++-14 2>/dev/null)
# A fixed number of fuzz executions from the committed seeds: the same inputs every run.
FUZZ_RUNS ?= 100000
PREFIX ?= $(HOME)/.local

deps:
	@bash scripts/install-deps.sh

build-release: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release

build-asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan

# Only the game is built before its window opens.
play:
	@bash scripts/play.sh

# Everything CI checks: the sanitizer build and all its tests, the release build with the
# benchmarks (no warnings anywhere), twenty kills of the release game in the middle of its saves,
# the threaded engine tests under ThreadSanitizer and a short fuzz run over every file the game
# reads.
test: test-asan build-release test-kill test-tsan test-fuzz

test-asan: build-asan
	@ctest --preset asan

# The long form is `bash scripts/kill_test.sh` (a thousand rounds).
test-kill: build-release
	@bash scripts/kill_test.sh 20

build-tsan: deps
ifdef CLANG
	@cmake --preset tsan >/dev/null
	@cmake --build --preset tsan
endif

test-tsan: build-tsan
ifdef CLANG
	@ctest --preset tsan
else
	@echo "clang++-14 not found: the ThreadSanitizer tests are skipped"
endif

fuzz-build: deps
ifdef CLANG
	@cmake -S tools/fuzz -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
	@cmake --build build/fuzz
endif

test-fuzz: fuzz-build
ifdef CLANG
	@bash tools/fuzz/run.sh check $(FUZZ_RUNS)
else
	@echo "clang++-14 not found: the fuzz run is skipped"
endif

# A long fuzz run: `make fuzz FUZZ_ARGS=-max_total_time=3600` (see the README).
fuzz: fuzz-build
	@bash tools/fuzz/run.sh $(FUZZ_ARGS)

bench: build-release
	@set -e; for b in build/release/bench_*; do if [ -x "$$b" ]; then "$$b"; fi; done
	@python3 scripts/bench_goals.py

# A folder that runs from anywhere: PREFIX/bin/restaurant and PREFIX/share/restaurant/assets.
install: build-release
	@cmake --install build/release --prefix "$(PREFIX)"

clean:
	rm -rf build
