# Velmaro's two set-up commands: `make run` and `make test`.
.PHONY: deps test build run clean deps-windows test-windows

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

# The formats and platform code cross-built with MinGW-w64 and tested under Wine, in a Wine prefix
# of its own below build/windows (needs no Qt; scripts/install-windows-deps.sh brings the tools).
WINDOWS_BUILD := build/windows

deps-windows:
	@bash scripts/install-windows-deps.sh

test-windows: deps-windows
	cmake -S windows -B $(WINDOWS_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
		-DCMAKE_TOOLCHAIN_FILE="$(CURDIR)/cmake/mingw-w64.cmake"
	cmake --build $(WINDOWS_BUILD) -j2
	@echo "Running the Windows tests under Wine: $$(WINEDEBUG=-all wine --version), prefix $(WINDOWS_BUILD)/wineprefix"
	@status=0; ctest --test-dir $(WINDOWS_BUILD) -j2 --output-on-failure || status=$$?; \
		WINEPREFIX="$(CURDIR)/$(WINDOWS_BUILD)/wineprefix" wineserver -k 2>/dev/null || true; \
		exit $$status
