#!/usr/bin/env bash
# Runs a Windows console program under Wine in a private prefix, creating the prefix on first use:
#   wine-run.sh PREFIX PROGRAM [ARGUMENT...]
# Headless and quiet: no X display, no Wine debug output, no Mono or Gecko installation prompt.
# VELMARO_WINE_LOCALE chooses the Unix locale Wine sees (default C.UTF-8).
set -euo pipefail

if [ $# -lt 2 ]; then
  echo "usage: $0 PREFIX PROGRAM [ARGUMENT...]" >&2
  exit 2
fi
prefix=$1
shift

if command -v wine >/dev/null 2>&1; then
  wine=wine
elif command -v wine64 >/dev/null 2>&1; then
  wine=wine64
else
  echo "error: Wine is not installed (run scripts/install-windows-deps.sh)" >&2
  exit 1
fi

mkdir -p -- "$prefix"
export WINEPREFIX
WINEPREFIX=$(cd -- "$prefix" && pwd)
export WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY=
unset WAYLAND_DISPLAY
# Wine takes the system language from the locale, and the character set of Unix file names too: a
# UTF-8 locale, whatever the caller's, so that non-ASCII file names work. C.UTF-8 is always there.
export LC_ALL="${VELMARO_WINE_LOCALE:-C.UTF-8}"

# Tests start in parallel: the first one creates the prefix while the others wait for it.
ready="$WINEPREFIX/.velmaro-ready"
if [ ! -e "$ready" ]; then
  exec 9>"$WINEPREFIX.lock"
  flock 9
  if [ ! -e "$ready" ]; then
    echo "Creating the Wine prefix $WINEPREFIX" >&2
    log="$WINEPREFIX.wineboot.log"
    if ! "$wine" wineboot --init >"$log" 2>&1; then
      cat "$log" >&2
      echo "error: wineboot failed in $WINEPREFIX" >&2
      exit 1
    fi
    touch -- "$ready"
  fi
  flock -u 9
  exec 9>&-
fi

exec "$wine" "$@"
