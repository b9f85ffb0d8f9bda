# Velmaro's two set-up commands: `make run` and `make test`.
.PHONY: deps test build run clean deps-windows test-windows lint

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake --preset asan
	cmake --build --preset asan

test: build
	bash scripts/lint.sh --format-only build/asan
	ctest --preset asan -j2

# Layout (.clang-format) and lint (.clang-tidy) of src/, tests/ and tools/; a finding fails. Only
# the units that changed since they last passed are checked again (scripts/lint.sh says how).
lint: build
	bash scripts/lint.sh build/asan

# The window on a sample game folder written once under the build folder (delete it for a fresh one).
SAMPLE_GAME := build/asan/sample-game
run: build
	@test -d $(SAMPLE_GAME)/tables || build/asan/tools/sample_game/velmaro-sample-game $(SAMPLE_GAME)
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
		echo "make run: there is no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)."; \
		echo "Run it from a desktop session, or under a virtual display: xvfb-run -a make run"; \
		exit 1; \
	fi
	LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan-suppressions.txt build/asan/src/app/velmaro $(SAMPLE_GAME)

clean:
	rm -rf build

# Windows: velmaro.exe and velmaro-cli.exe cross-built with MinGW-w64 against a static Qt for
# Windows, which scripts/build-qt-windows.sh builds once from Debian's sources into the cache
# folder (${XDG_CACHE_HOME:-~/.cache}/velmaro; about 30 minutes the first time), and a static libzip
# that scripts/build-libzip-windows.sh builds there too (configure-windows.sh calls both). The tests run under
# Wine in a prefix of their own below build/windows; velmaro-cli.exe is compared with the Linux
# velmaro-cli of `make build`.
WINDOWS_BUILD := build/windows
WINDOWS_PACKAGE_BUILD := build/windows-package
.PHONY: qt-windows package-windows

deps-windows:
	@bash scripts/install-windows-deps.sh

qt-windows: deps-windows
	@bash scripts/build-qt-windows.sh

test-windows: build deps-windows
	bash scripts/configure-windows.sh $(WINDOWS_BUILD) Debug -DVELMARO_LINUX_BUILD="$(CURDIR)/build/asan"
	cmake --build $(WINDOWS_BUILD) -j2
	@echo "Running the Windows tests under Wine: $$(WINEDEBUG=-all wine --version), prefix $(WINDOWS_BUILD)/wineprefix"
	@status=0; ctest --test-dir $(WINDOWS_BUILD) -j2 --output-on-failure || status=$$?; \
		WINEPREFIX="$(CURDIR)/$(WINDOWS_BUILD)/wineprefix" wineserver -k 2>/dev/null || true; \
		exit $$status

# dist/velmaro-VERSION-windows-x64.zip: both programs, optimised, with the help files.
package-windows: deps-windows
	bash scripts/configure-windows.sh $(WINDOWS_PACKAGE_BUILD) Release -DVELMARO_BUILD_TESTS=OFF \
		-DCMAKE_EXE_LINKER_FLAGS_RELEASE=-s
	cmake --build $(WINDOWS_PACKAGE_BUILD) -j2
	cd $(WINDOWS_PACKAGE_BUILD) && cpack -G ZIP -B "$(CURDIR)/dist" >/dev/null
	rm -rf dist/_CPack_Packages
	@ls -l dist/*-windows-x64.zip

# The zip as a player gets it: unpacked into a new Wine prefix, its velmaro-cli.exe against the
# Linux velmaro-cli, its velmaro.exe on a virtual display.
.PHONY: test-package-windows
test-package-windows: build package-windows
	bash scripts/test-package-windows.sh dist/velmaro-*-windows-x64.zip build/asan

# Fuzzing: the libFuzzer programs of tests/fuzz in a clang build of their own (build/fuzz).
# `make fuzz` runs every target for FUZZ_SECONDS, one after another (FUZZ_TARGETS picks some);
# `make fuzz-smoke` runs each briefly, as CI does.
FUZZ_BUILD := build/fuzz
FUZZ_SECONDS ?= 600
FUZZ_SMOKE_SECONDS ?= 15
FUZZ_TARGETS ?=
.PHONY: fuzz-build fuzz fuzz-smoke

fuzz-build: deps
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
		-DVELMARO_FUZZ=ON -DVELMARO_SANITIZE=ON -DVELMARO_WERROR=ON -DVELMARO_BUILD_TESTS=OFF
	cmake --build $(FUZZ_BUILD) -j2 --target velmaro_fuzzers

fuzz: fuzz-build
	bash tests/fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) $(FUZZ_TARGETS)

fuzz-smoke: fuzz-build
	bash tests/fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SMOKE_SECONDS) $(FUZZ_TARGETS)

# Benchmarks in an optimised build of their own (build/bench), on a game folder a hundred times
# the retail game's size written once under it; each result is set against its floor.
BENCH_BUILD := build/bench
.PHONY: bench
bench: deps
	cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMARO_BUILD_BENCH=ON \
		-DVELMARO_BUILD_TESTS=OFF -DVELMARO_WERROR=ON
	cmake --build $(BENCH_BUILD) -j2 --target velmaro_bench
	VELMARO_BENCH_DIR=$(BENCH_BUILD)/bench-data $(BENCH_BUILD)/tests/bench/velmaro_bench

# Linux: dist/velmaro_VERSION_amd64.deb, from an optimised build of its own without sanitizers or
# tests (build/package-linux). `make test-package-linux` installs it with apt-get (as root or
# through sudo) and tries the installed programs.
PACKAGE_LINUX_BUILD := build/package-linux
.PHONY: package-linux test-package-linux
package-linux: deps
	bash scripts/package-linux.sh $(PACKAGE_LINUX_BUILD)

test-package-linux: package-linux
	bash scripts/test-package-linux.sh $(PACKAGE_LINUX_BUILD)
