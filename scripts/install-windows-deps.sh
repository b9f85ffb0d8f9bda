#!/usr/bin/env bash
# Installs the Debian packages that the Windows build needs (`make test-windows`,
# `make package-windows`): the MinGW-w64 cross compiler, the host's Qt and its tools (a cross-built
# Qt runs moc, rcc and lrelease from the host), Qt's own translations, Wine to run the programs,
# and GoogleTest's sources to build it with that compiler. Kept apart from install-deps.sh so
# that `make test` does without them.
set -euo pipefail

packages=(
  cmake ninja-build
  g++-mingw-w64-x86-64-posix
  libz-mingw-w64-dev # zlib for Windows, which libzip links (scripts/build-libzip-windows.sh)
  dpkg-dev # apt-get source, for Qt's sources
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  qt6-translations-l10n
  fonts-dejavu-core # the fonts of the window's tests on the offscreen platform
  xvfb xauth xdotool imagemagick # velmaro.exe on a virtual display, and its picture
  fonts-wine # the fonts Windows programs expect (Tahoma and the like), for velmaro.exe under Wine
  googletest
  wine wine64
  python3 # writes the zip archive of a car package in the tests of velmaro-cli.exe
)

exec bash "$(dirname "$0")/install-packages.sh" "${packages[@]}"
