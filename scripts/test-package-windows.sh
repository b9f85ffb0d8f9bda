#!/usr/bin/env bash
# test-package-windows.sh ZIP LINUX_BUILD: what a player gets. Unpacks the zip into a new folder
# and a new Wine prefix (nothing else installed), then compares its velmaro-cli.exe with the
# Linux velmaro-cli of LINUX_BUILD on sample game folders, and starts velmaro.exe on a sample
# game under a virtual display to see that its window comes up.
set -euo pipefail

project_root=$(cd "$(dirname "$0")/.." && pwd)
zip=$(realpath "${1:?usage: test-package-windows.sh ZIP LINUX_BUILD}")
linux_build=$(realpath "${2:?usage: test-package-windows.sh ZIP LINUX_BUILD}")
bash "$project_root/scripts/install-packages.sh" xvfb xauth xdotool

work=$(mktemp -d "${TMPDIR:-/tmp}/velmaro-zip.XXXXXX")
cleanup() {
  WINEPREFIX="$work/prefix" wineserver -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

(cd "$work" && cmake -E tar xf "$zip")
unpacked=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'velmaro-*')
for file in velmaro.exe velmaro-cli.exe README.txt LICENSE.txt help/vlx_en_help.html help/vlx_de_help.html help/vlx_fr_help.html; do
  [ -f "$unpacked/$file" ] || { echo "FAIL: the zip holds no $file" >&2; exit 1; }
done
echo "unpacked: $(cd "$unpacked" && find . -type f | sort | tr '\n' ' ')"

export WINE_RUN="$project_root/windows/wine-run.sh" WINE_PREFIX="$work/prefix"
export LINUX_CLI="$linux_build/src/cli/velmaro-cli" LINUX_SAMPLE="$linux_build/tools/sample_game/velmaro-sample-game"
export CLI_EXE="$unpacked/velmaro-cli.exe" HOLD_EXE=
"$WINE_RUN" "$WINE_PREFIX" "$CLI_EXE" --version
bash "$project_root/tests/windows/cli_windows.sh" same-results-as-linux

# The window, on a virtual display: it must come up and stay up. The Wine session of the runs
# above had no display, and a new program would join it: it ends first.
"$LINUX_SAMPLE" "$work/game" >/dev/null
WINEPREFIX="$WINE_PREFIX" wineserver -k 2>/dev/null || true
WINEPREFIX="$WINE_PREFIX" wineserver -w 2>/dev/null || true
xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
  export WINEPREFIX="$1" WINEDEBUG=-all
  wine "$2" "Z:${3//\//\\}" &
  for _ in $(seq 1 360); do
    if xdotool search --name "^Velmaro" >/dev/null 2>&1; then
      sleep 2
      kill -0 $! || { echo "FAIL: velmaro.exe ended" >&2; exit 1; }
      echo "velmaro.exe shows its window: $(xdotool search --name "^Velmaro" getwindowname | head -n 1)"
      wineserver -k
      exit 0
    fi
    sleep 0.5
  done
  echo "FAIL: velmaro.exe showed no window within three minutes" >&2
  wineserver -k
  exit 1
' _ "$WINE_PREFIX" "$unpacked/velmaro.exe" "$work/game"
echo "the zip works"
