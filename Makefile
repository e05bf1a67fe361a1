# Thin wrappers over CMake and Ninja. Pass options to the game with: make run ARGS="--device android"
.PHONY: all run test lint format setup clean

all: build/release/build.ninja
	cmake --build --preset release

run: all
	build/release/bin/grottowhelm $(ARGS)

test: all build/sanitize/build.ninja
	cmake --build --preset sanitize
	ctest --preset sanitize

lint: setup
	scripts/lint

format:
	find platform src tools tests -name '*.cpp' -o -name '*.h' | xargs clang-format -i

setup:
	@scripts/setup

clean:
	rm -rf build

build/%/build.ninja: | setup
	cmake --preset $*
