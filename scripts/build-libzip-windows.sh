#!/usr/bin/env bash
# build-libzip-windows.sh: cross-builds libzip for Windows (x86-64) with MinGW-w64 as a static
# library, from Debian's own source package, against Debian's zlib for MinGW-w64
# (libz-mingw-w64-dev), and installs it into a cache folder outside the clone that every later
# Windows build reuses. Prints the folder on its last line.
#
#   VELMARO_CACHE   the cache folder (default: ${XDG_CACHE_HOME:-$HOME/.cache}/velmaro)
#   VELMARO_JOBS    parallel build jobs (default: 2)
#
# Only what reading and writing car packages needs: deflate through zlib; no bzip2, lzma or zstd,
# no encryption, no tools, tests or documentation. A run after a complete build returns at once.
set -euo pipefail

project_root=$(cd "$(dirname "$0")/.." && pwd)
triple=x86_64-w64-mingw32
cache=${VELMARO_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/velmaro}
jobs=${VELMARO_JOBS:-2}

bash "$project_root/scripts/install-packages.sh" dpkg-dev libz-mingw-w64-dev g++-mingw-w64-x86-64-posix cmake ninja-build

gcc_version=$("$triple-gcc-posix" -dumpversion) # "12-posix"
gcc_version=${gcc_version%-posix}
name=libzip-$triple-gcc$gcc_version-posix-static
prefix=$cache/$name
if [ -e "$prefix/.velmaro-complete" ]; then
  echo "$prefix"
  exit 0
fi

# apt-get source needs a deb-src entry for the suites the machine already uses.
bash "$project_root/scripts/enable-deb-src.sh"

source_parent=$cache/src
source_dir=$source_parent/libzip
if [ ! -e "$source_dir/.velmaro-unpacked" ]; then
  rm -rf -- "$source_dir" "$source_parent"/libzip-*
  mkdir -p -- "$source_parent"
  (cd "$source_parent" && apt-get source -q libzip 2>&1 | tail -n 3)
  unpacked=$(find "$source_parent" -mindepth 1 -maxdepth 1 -type d -name 'libzip-*' | head -n 1)
  mv -- "$unpacked" "$source_dir"
  touch -- "$source_dir/.velmaro-unpacked"
fi

build_dir=$cache/build-$name
rm -rf -- "$build_dir"
mkdir -p -- "$build_dir"
echo "Building libzip for Windows in $build_dir ($jobs jobs)"
zlib_root=/usr/$triple
cmake -S "$source_dir" -B "$build_dir" -G Ninja -Wno-dev \
  -DCMAKE_TOOLCHAIN_FILE="$project_root/cmake/mingw-w64.cmake" \
  -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DBUILD_SHARED_LIBS=OFF \
  -DZLIB_INCLUDE_DIR="$zlib_root/include" -DZLIB_LIBRARY="$zlib_root/lib/libz.a" \
  -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF -DENABLE_ZSTD=OFF \
  -DENABLE_COMMONCRYPTO=OFF -DENABLE_GNUTLS=OFF -DENABLE_MBEDTLS=OFF -DENABLE_OPENSSL=OFF \
  -DENABLE_WINDOWS_CRYPTO=OFF \
  -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF \
  >"$build_dir/configure.log" 2>&1 || { tail -n 40 "$build_dir/configure.log" >&2; exit 1; }
cmake --build "$build_dir" --parallel "$jobs" >"$build_dir/build.log" 2>&1 \
  || { tail -n 40 "$build_dir/build.log" >&2; exit 1; }
cmake --install "$build_dir" >/dev/null
# libzip's licence (BSD-3-Clause) goes into every zip built with it.
mkdir -p -- "$prefix/licenses"
cp -- "$source_dir/LICENSE" "$prefix/licenses/LICENSE.txt"
echo "libzip $(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version), Debian's source package" \
  >"$prefix/licenses/VERSION.txt"
touch -- "$prefix/.velmaro-complete"
rm -rf -- "$build_dir"
echo "$prefix"
