#!/usr/bin/env bash
# Installs the Debian packages that building and testing Velmaro needs, skipping those present.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools libgl-dev
  qt6-translations-l10n # Qt's own texts (OK, Cancel, the file dialog) in German and French
  qt6-image-formats-plugins # reading the game's .tga textures
  libzip-dev # car packages in zip archives
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-dev
  clang-format clang-tidy # make lint: layout and lint of the code
  xvfb xauth
  xdotool imagemagick # trying the window under Xvfb: clicks and screen pictures
)

exec bash "$(dirname "$0")/install-packages.sh" "${packages[@]}"
