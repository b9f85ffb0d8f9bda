#!/usr/bin/env bash
# build-qt-windows.sh: cross-builds Qt for Windows (x86-64) with MinGW-w64 from Debian's own
# source package of qtbase, the version of the host's Qt, and installs it into a cache folder
# outside the clone that every later Windows build reuses. Prints the folder on its last line.
#
#   VELMARO_CACHE   the cache folder (default: ${XDG_CACHE_HOME:-$HOME/.cache}/velmaro)
#   VELMARO_JOBS    parallel build jobs (default: the number of processors)
#
# The first run downloads the sources and builds about 1,000 steps: about 30 minutes on two
# cores. A run after a complete build returns at once; a run after an interrupted one goes on
# where that one stopped.
#
# What is built is only what Velmaro needs: Core, Gui, Widgets, Test, the windows and offscreen
# platform plugins and the Windows styles, as static libraries, with Qt's bundled zlib, pcre2,
# libpng, freetype and harfbuzz. No D-Bus, SQL, network, ICU. Debian's source leaves out Wintab,
# so tablet events are off; OpenGL stays on (dynamic), as the 6.4 Windows platform plugin needs it.
set -euo pipefail

project_root=$(cd "$(dirname "$0")/.." && pwd)
qt_version=6.4.2
triple=x86_64-w64-mingw32
cache=${VELMARO_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/velmaro}
jobs=${VELMARO_JOBS:-$(nproc)}

bash "$project_root/scripts/install-windows-deps.sh"
bash "$project_root/scripts/install-packages.sh" dpkg-dev qt6-base-dev qt6-base-dev-tools

gcc_version=$("$triple-gcc-posix" -dumpversion) # "12-posix"
gcc_version=${gcc_version%-posix}
# The suffix names the patches below: a Qt built without them is built again.
name=qt-$qt_version-$triple-gcc$gcc_version-posix-static-ini
prefix=$cache/$name
if [ -e "$prefix/.velmaro-complete" ]; then
  echo "$prefix"
  exit 0
fi

host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
case "$host_version" in
  "$qt_version"*) ;;
  *) echo "error: the host's Qt is $host_version; this script builds $qt_version to match it" >&2
     exit 1 ;;
esac

# apt-get source needs a deb-src entry for the suites the machine already uses.
bash "$project_root/scripts/enable-deb-src.sh"

source_parent=$cache/src
source_dir=$source_parent/qtbase-$qt_version
if [ ! -e "$source_dir/.velmaro-unpacked" ]; then
  rm -rf -- "$source_dir" "$source_parent"/qt6-base-*
  mkdir -p -- "$source_parent"
  (cd "$source_parent" && apt-get source -q "qt6-base=$host_version" 2>&1 | tail -n 3)
  unpacked=$(find "$source_parent" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
  mv -- "$unpacked" "$source_dir"
  touch -- "$source_dir/.velmaro-unpacked"
fi

# Qt's file and colour dialogs keep their state in QSettings of the organisation "QtProject" in the
# native format, which on Windows is the registry; Velmaro keeps every setting in INI files. The
# dialogs are made to use the program's default format instead (Velmaro sets it to INI). The
# patched text no longer matches, so this runs once on fresh sources and again on kept ones.
sed -i -E 's/QSettings settings\(QSettings::UserScope, ("QtProject"_L1|QStringLiteral\("QtProject"\))\)/QSettings settings(QSettings::defaultFormat(), QSettings::UserScope, \1)/' \
  "$source_dir/src/widgets/dialogs/qfiledialog.cpp" "$source_dir/src/gui/kernel/qplatformdialoghelper.cpp"
if grep -q 'QSettings settings(QSettings::UserScope, ' \
  "$source_dir/src/widgets/dialogs/qfiledialog.cpp" "$source_dir/src/gui/kernel/qplatformdialoghelper.cpp"; then
  echo "error: Qt's dialogs still write their settings to the registry; the patch no longer fits the sources" >&2
  exit 1
fi

build_dir=$cache/build-$name
mkdir -p -- "$build_dir"
started=$(date +%s)
echo "Building Qt $qt_version for Windows in $build_dir ($jobs jobs); the first build takes about 30 minutes on two cores"

cmake -S "$source_dir" -B "$build_dir" -G Ninja -Wno-dev \
  -DCMAKE_TOOLCHAIN_FILE="$project_root/cmake/mingw-w64.cmake" \
  -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DBUILD_SHARED_LIBS=OFF \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DFEATURE_static_runtime=ON \
  -DINPUT_opengl=dynamic \
  -DFEATURE_tabletevent=OFF \
  -DFEATURE_dbus=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_icu=OFF \
  -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
  -DFEATURE_vulkan=OFF -DFEATURE_openssl=OFF \
  -DFEATURE_direct2d=OFF -DFEATURE_directwrite=OFF -DFEATURE_directwrite3=OFF \
  -DFEATURE_jpeg=OFF -DFEATURE_sql_sqlite=OFF \
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF \
  -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF \
  -DFEATURE_pkg_config=OFF \
  >"$build_dir/configure.log" 2>&1 || { tail -n 60 "$build_dir/configure.log" >&2; exit 1; }

cmake --build "$build_dir" --parallel "$jobs"
cmake --install "$build_dir" >/dev/null
# The licences of Qt and of the libraries it bundles go into every zip built with it.
mkdir -p -- "$prefix/licenses"
cp -- "$source_dir"/LICENSES/*.txt "$prefix/licenses/"
touch -- "$prefix/.velmaro-complete"
# The build folder is large and no longer needed; the sources stay for a rebuild.
rm -rf -- "$build_dir"
echo "Qt for Windows built in $(( ($(date +%s) - started) / 60 )) minutes"
echo "$prefix"
