# The two commands a new machine needs: `make play` and `make test`.
.PHONY: play test deps build-release build-asan bench clean

deps:
	@bash scripts/install-deps.sh

build-release: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release

build-asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan

play: build-release
	@bash scripts/play.sh

test: build-asan
	@ctest --preset asan

bench: build-release
	@for b in build/release/bench_*; do [ -x "$$b" ] && "$$b"; done; true

clean:
	rm -rf build
