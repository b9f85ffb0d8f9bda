#!/usr/bin/env bash
# package-linux.sh [BUILD_DIR]: builds the Debian package of the Linux program,
# dist/velmaro_VERSION_ARCH.deb, from an optimised build of its own without sanitizers or tests
# (default build/package-linux). Prints the package's path on its last line.
set -euo pipefail

cd "$(dirname "$0")/.."
build=${1:-build/package-linux}
# dpkg-shlibdeps finds the libraries the programs need; CPack finds the programs with `file`.
bash scripts/install-packages.sh dpkg-dev file

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DVELMARO_SANITIZE=OFF -DVELMARO_BUILD_TESTS=OFF -DVELMARO_FUZZ=OFF -DVELMARO_WERROR=ON >/dev/null
cmake --build "$build" -j2

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name=velmaro_${version}_$(dpkg --print-architecture).deb
rm -f -- "$build/cpack/$name"
cpack --config "$build/CPackConfig.cmake" -B "$PWD/$build/cpack" >"$build/cpack.log" 2>&1 \
  || { cat "$build/cpack.log" >&2; exit 1; }
mkdir -p dist
mv -f -- "$build/cpack/$name" "dist/$name"
echo "dist/$name"
