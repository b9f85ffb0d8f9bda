#!/usr/bin/env bash
# build-qtimageformats-windows.sh QT_DIR: cross-builds the TGA image plugin of Qt's image formats
# (qtimageformats) for Windows (x86-64) with MinGW-w64 as a static plugin, from Debian's own
# source package of the same version as the Qt for Windows in QT_DIR (the one
# scripts/build-qt-windows.sh builds), and installs it into that Qt, where find_package(Qt6)
# finds it as Qt6::QTgaPlugin. The game's textures are .tga and .bmp; Qt reads .bmp itself.
#
#   VELMARO_CACHE   the cache folder for the sources (default: ${XDG_CACHE_HOME:-$HOME/.cache}/velmaro)
#   VELMARO_JOBS    parallel build jobs (default: 2)
#
# Only the TGA plugin: TIFF, WebP, MNG, JPEG 2000, WBMP and ICNS are off, so nothing but Qt is
# needed. A run after a complete build returns at once.
set -euo pipefail

project_root=$(cd "$(dirname "$0")/.." && pwd)
qt=${1:?usage: build-qtimageformats-windows.sh QT_DIR}
qt_version=6.4.2
cache=${VELMARO_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/velmaro}
jobs=${VELMARO_JOBS:-2}

if [ ! -f "$qt/lib/cmake/Qt6/qt.toolchain.cmake" ]; then
  echo "error: $qt holds no Qt for Windows (lib/cmake/Qt6/qt.toolchain.cmake is missing)" >&2
  exit 1
fi
marker=$qt/.velmaro-qtimageformats-complete
if [ -e "$marker" ]; then
  exit 0
fi

bash "$project_root/scripts/install-packages.sh" dpkg-dev cmake ninja-build

# apt-get source needs a deb-src entry for the suites the machine already uses.
bash "$project_root/scripts/enable-deb-src.sh"

source_parent=$cache/src
source_dir=$source_parent/qtimageformats-$qt_version
if [ ! -e "$source_dir/.velmaro-unpacked" ]; then
  rm -rf -- "$source_dir" "$source_parent"/qt6-imageformats-*
  mkdir -p -- "$source_parent"
  source_version=$(apt-cache showsrc qt6-imageformats | sed -n 's/^Version: //p' | grep "^$qt_version" | head -n 1)
  if [ -z "$source_version" ]; then
    echo "error: Debian offers no source of qt6-imageformats $qt_version" >&2
    exit 1
  fi
  (cd "$source_parent" && apt-get source -q "qt6-imageformats=$source_version" 2>&1 | tail -n 3)
  unpacked=$(find "$source_parent" -mindepth 1 -maxdepth 1 -type d -name 'qt6-imageformats-*' | head -n 1)
  mv -- "$unpacked" "$source_dir"
  touch -- "$source_dir/.velmaro-unpacked"
fi

build_dir=$cache/build-qtimageformats-$(basename "$qt")
rm -rf -- "$build_dir"
mkdir -p -- "$build_dir"
echo "Building Qt's TGA image plugin for Windows in $build_dir ($jobs jobs)"
cmake -S "$source_dir" -B "$build_dir" -G Ninja -Wno-dev \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$project_root/cmake/mingw-w64.cmake" \
  -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$qt" \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DFEATURE_tga=ON \
  -DFEATURE_tiff=OFF -DFEATURE_webp=OFF -DFEATURE_mng=OFF -DFEATURE_jasper=OFF \
  -DFEATURE_wbmp=OFF -DFEATURE_icns=OFF -DFEATURE_macjp2=OFF \
  >"$build_dir/configure.log" 2>&1 || { tail -n 40 "$build_dir/configure.log" >&2; exit 1; }
cmake --build "$build_dir" --parallel "$jobs" >"$build_dir/build.log" 2>&1 \
  || { tail -n 40 "$build_dir/build.log" >&2; exit 1; }
cmake --install "$build_dir" >/dev/null
if [ ! -f "$qt/lib/cmake/Qt6Gui/Qt6QTgaPluginConfig.cmake" ]; then
  echo "error: the build installed no TGA plugin into $qt" >&2
  exit 1
fi
# Its licences (the same as Qt's) go into every zip built with it.
mkdir -p -- "$qt/licenses/qtimageformats"
cp -- "$source_dir"/LICENSES/*.txt "$qt/licenses/qtimageformats/" 2>/dev/null || true
echo "qtimageformats $(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version), Debian's source package" \
  >"$qt/licenses/qtimageformats/VERSION.txt"
touch -- "$marker"
rm -rf -- "$build_dir"
