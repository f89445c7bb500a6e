# Quick start: `make run` opens the window on the bundled sample catalogue, `make test` runs every test.
# Each target first installs whatever is missing from Debian's packages, then configures and builds.
.PHONY: deps configure build run test test-sanitize bench fuzz package clean

# Seconds each fuzz target runs in `make fuzz`.
FUZZ_SECONDS ?= 60

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake --preset dev >/dev/null

build: configure
	@cmake --build --preset dev

run: build
	@./build/dev/app/vantorel

test: build
	@ctest --preset dev

test-sanitize: deps
	@cmake --preset sanitize >/dev/null
	@cmake --build --preset sanitize
	@ctest --preset sanitize

bench: build
	@bash bench/run.sh build/dev

fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz --target fuzz_targets
	@bash fuzz/run.sh build/fuzz $(FUZZ_SECONDS)

# The Debian package from the release preset: build/release/vantorel_VERSION_ARCH.deb.
package: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release
	@cd build/release && cpack -G DEB

clean:
	@rm -rf build
