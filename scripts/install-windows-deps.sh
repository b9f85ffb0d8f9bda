#!/usr/bin/env bash
# Installs the Debian packages that the Windows test build needs (`make test-windows`): the
# MinGW-w64 cross compiler, Wine to run its programs, and GoogleTest's sources to build it with
# that compiler. Kept apart from install-deps.sh so that `make test` does without them.
set -euo pipefail

packages=(
  cmake ninja-build
  g++-mingw-w64-x86-64-posix
  googletest
  wine wine64
)

exec bash "$(dirname "$0")/install-packages.sh" "${packages[@]}"
