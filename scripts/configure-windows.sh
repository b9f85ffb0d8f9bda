#!/usr/bin/env bash
# configure-windows.sh BUILD_DIR BUILD_TYPE [CMAKE_ARGUMENT...]: configures the Windows build
# (windows/) in BUILD_DIR against Qt for Windows: the one VELMARO_QT_WINDOWS names (a Qt 6.4
# built for x86_64-w64-mingw32, for instance one of your own), or else the one
# scripts/build-qt-windows.sh builds once into the cache folder, with the TGA image plugin that
# scripts/build-qtimageformats-windows.sh adds to it.
set -euo pipefail

project_root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${1:?usage: configure-windows.sh BUILD_DIR BUILD_TYPE [CMAKE_ARGUMENT...]}
build_type=${2:?usage: configure-windows.sh BUILD_DIR BUILD_TYPE [CMAKE_ARGUMENT...]}
shift 2

bash "$project_root/scripts/install-windows-deps.sh"
if [ -n "${VELMARO_QT_WINDOWS:-}" ]; then
  qt=$VELMARO_QT_WINDOWS
else
  # The first run builds Qt and shows its progress; the second returns at once with the folder.
  bash "$project_root/scripts/build-qt-windows.sh" >&2
  qt=$(bash "$project_root/scripts/build-qt-windows.sh" | tail -n 1)
fi
if [ ! -f "$qt/lib/cmake/Qt6/qt.toolchain.cmake" ]; then
  echo "error: $qt holds no Qt for Windows (lib/cmake/Qt6/qt.toolchain.cmake is missing)" >&2
  exit 1
fi
# The TGA image plugin, for the game's .tga textures: built once into the cache folder's Qt. A Qt of
# your own brings its own (qtimageformats built static); the build says when it lacks it.
if [ -z "${VELMARO_QT_WINDOWS:-}" ]; then
  bash "$project_root/scripts/build-qtimageformats-windows.sh" "$qt" >&2
fi

# libzip, static: the one VELMARO_LIBZIP_WINDOWS names, or else the one
# scripts/build-libzip-windows.sh builds once into the cache folder.
if [ -n "${VELMARO_LIBZIP_WINDOWS:-}" ]; then
  libzip=$VELMARO_LIBZIP_WINDOWS
else
  libzip=$(bash "$project_root/scripts/build-libzip-windows.sh" | tail -n 1)
fi

# Qt's own toolchain file finds Qt and the host's tools (moc, rcc, lrelease); it chain-loads the
# project's MinGW-w64 toolchain, wherever the clone that built Qt was.
extra=()
if [ -f "$qt/licenses/LGPL-3.0-only.txt" ]; then
  extra+=("-DVELMARO_QT_LICENSE_DIR=$qt/licenses")
fi
cmake -S "$project_root/windows" -B "$build_dir" -G Ninja -Wno-dev \
  -DCMAKE_BUILD_TYPE="$build_type" \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$project_root/cmake/mingw-w64.cmake" \
  -DVELMARO_LIBZIP_WINDOWS="$libzip" \
  "${extra[@]}" "$@"
