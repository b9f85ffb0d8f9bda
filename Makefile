# Velmaro's two set-up commands: `make run` and `make test`.
.PHONY: deps test build run clean

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake --preset asan
	cmake --build --preset asan

test: build
	ctest --preset asan -j2

run:
	@echo "The window is not built yet; for now 'make test' builds the libraries and runs the tests."

clean:
	rm -rf build
