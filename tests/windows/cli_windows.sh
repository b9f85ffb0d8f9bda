#!/usr/bin/env bash
# cli_windows.sh CASE: velmaro-cli.exe end to end under Wine, run by CTest in the Windows build.
#   same-results-as-linux  check, the four listings, add-car, delete-car, add-manufacturer on a game
#                          folder below "Jürgen/Игра", with a package whose files have non-ASCII
#                          names: the same output, exit codes and resulting folders as velmaro-cli
#                          for Linux on a copy of the same folder; then the same on a Russian
#                          edition (code page 1251); then add-car from the package in a zip
#                          archive whose entries are named outside ASCII
#   table-in-use           a table that another program holds open without sharing (the game runs)
#   read-only-files        read-only pictures and models of a deleted car; a read-only table
#   folder-denied          a game folder the user may not write to, as below C:\Program Files
#   render-same-as-linux   render: a toy car with a texture found whatever its case and one missing,
#                          from every view, and an installed car of a game folder: the same output,
#                          exit codes and pixels (decoded: the PNG files' bytes may differ) as
#                          velmaro-cli for Linux
# The last two run Wine as the user nobody (Wine run by root may write anything); they need root
# and are skipped otherwise.
# Environment (set by CTest): WINE_RUN, WINE_PREFIX, CLI_EXE, HOLD_EXE, LINUX_CLI, LINUX_SAMPLE.
# render-same-as-linux needs ImageMagick's convert (scripts/install-windows-deps.sh).
set -euo pipefail

case_name=${1:?usage: cli_windows.sh CASE}
work=$(mktemp -d "${TMPDIR:-/tmp}/velmaro-cli-windows.XXXXXX")
helper_pid=
cleanup() {
  rm -f "$work/held"
  [ -n "$helper_pid" ] && kill "$helper_pid" 2>/dev/null || true
  chmod -R u+w "$work" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")/../.." && pwd)/scripts/lsan-suppressions.txt"

fail() {
  echo "FAIL ($case_name): $*" >&2
  exit 1
}

# The Windows path Wine shows for a Linux path (drive Z: is the Linux root).
winpath() {
  local path
  path=$(realpath -m "$1")
  printf 'Z:%s' "${path//\//\\}"
}

windows_cli() {
  "$WINE_RUN" "$WINE_PREFIX" "$CLI_EXE" "$@"
}

# Runs a command that must be refused: exit code 1, its message on stderr ($work/err) shown.
refused() {
  local status
  set +e
  "$@" >"$work/out" 2>"$work/err"
  status=$?
  set -e
  cat "$work/err"
  [ "$status" -eq 1 ] || fail "exit code $status, expected 1"
}

# The refusal's message says TEXT, else the case fails with WHY.
says() {
  grep -q "$1" "$work/err" || fail "$2"
}

# Runs velmaro-cli.exe as the user nobody, with a Wine prefix of its own in the work folder.
as_nobody() {
  local home="$work/nobody/home"
  install -d -o nobody -g nogroup "$home"
  # From a folder nobody may enter, Wine would start elsewhere and say so on stderr.
  (cd "$home" && setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME="$home" \
    "$work/nobody/wine-run.sh" "$home/prefix" "$work/nobody/velmaro-cli.exe" "$@")
}

need_root_for_nobody() {
  if [ "$(id -u)" -ne 0 ] || ! command -v setpriv >/dev/null; then
    echo "skipped: runs Wine as the user nobody, which needs root and setpriv"
    exit 77
  fi
  chmod 755 "$work"
  # The build folder and the clone may lie where nobody cannot reach them (a clone in a folder of
  # mktemp -d, mode 700): nobody runs copies of the program and of the script that starts Wine.
  mkdir -p "$work/nobody"
  cp "$CLI_EXE" "$work/nobody/velmaro-cli.exe"
  cp "$WINE_RUN" "$work/nobody/wine-run.sh"
  chmod -R a+rX "$work/nobody"
  # The prefix is made on first use, which says so on stderr: before the runs that are checked.
  as_nobody --version >/dev/null 2>&1 || fail "velmaro-cli.exe does not run as nobody"
}

# A sample game folder written by the Linux tool (both CLIs then start from the same bytes).
# new_game DIR [LANGUAGE]: a sample game, of the edition LANGUAGE names (English without one).
new_game() {
  mkdir -p "$1"
  "$LINUX_SAMPLE" ${2:+--language "$2"} "$1" >/dev/null
}

# The history entries alike but for the time each edit was made.
same_folders() {
  diff -r -x entry.json "$1" "$2" >"$work/diff.txt" 2>&1 || { cat "$work/diff.txt" >&2; fail "$3: the folders differ"; }
  local entry
  while IFS= read -r -d '' entry; do
    diff <(grep -v '"time"' "$entry") <(grep -v '"time"' "$2/${entry#"$1"/}") >"$work/diff.txt" 2>&1 \
      || { cat "$work/diff.txt" >&2; fail "$3: the history entries differ"; }
  done < <(find "$1" -name entry.json -print0)
}

# A car package whose folder and files have names outside ASCII.
write_package() {
  local dir=$1
  mkdir -p "$dir"
  printf 'model of the black one' >"$dir/schwarz-grün.4ds"
  printf 'model of the red one' >"$dir/красный.4ds"
  printf 'texture a' >"$dir/grün_a.bmp"
  printf 'texture b' >"$dir/grün_b.tga"
  printf 'texture r' >"$dir/rot.bmp"
  printf 'glass' >"$dir/glas.tga"
  printf 'explosion' >"$dir/explosion.4ds"
  printf 'preview' >"$dir/vorschau.bmp"
  cat >"$dir/Müller Spezial.json" <<'EOF'
{
  "name": "Müller Spezial",
  "model": "muellr",
  "manufacturer": 2,
  "propertiesOf": 3,
  "carData": ["120 km/h", "4 Zylinder", "", "", "", "Ü"],
  "drive": "4wd",
  "colours": [
    {"name": "Schwarz", "model": "schwarz-grün.4ds", "textures": ["grün_a.bmp", "grün_b.tga"]},
    {"name": "Rot", "model": "красный.4ds", "textures": ["rot.bmp"]}
  ],
  "commonTextures": ["glas.tga"],
  "explosionModel": "explosion.4ds",
  "preview": "vorschau.bmp",
  "shadowModelOf": 1
}
EOF
}

# Runs one command with both CLIs, each on its own folder: same exit code, same standard output.
# The argument @PACKAGE@ stands for the package file, as each system names it.
linux_game=
windows_game=
package=
run_both() {
  local linux_args=() windows_args=() argument status_linux status_windows
  for argument in "$@"; do
    if [ "$argument" = @PACKAGE@ ]; then
      linux_args+=("$package")
      windows_args+=("$(winpath "$package")")
    else
      linux_args+=("$argument")
      windows_args+=("$argument")
    fi
  done
  set +e
  "$LINUX_CLI" --game "$linux_game" "${linux_args[@]}" >"$work/linux.out" 2>"$work/linux.err"
  status_linux=$?
  windows_cli --game "$(winpath "$windows_game")" "${windows_args[@]}" >"$work/windows.out" 2>"$work/windows.err"
  status_windows=$?
  set -e
  if [ "$status_linux" -ne "$status_windows" ]; then
    cat "$work/linux.err" "$work/windows.err" >&2
    fail "$*: exit code $status_linux on Linux, $status_windows on Windows"
  fi
  # `check` names the folder, which each system writes its own way.
  if ! cmp -s <(grep -v '^directory' "$work/linux.out") <(grep -v '^directory' "$work/windows.out"); then
    diff "$work/linux.out" "$work/windows.out" >&2 || true
    fail "$*: the output differs"
  fi
  echo "same on both: $* (exit $status_linux, $(wc -l <"$work/linux.out") lines)"
}

case "$case_name" in
same-results-as-linux)
  linux_game="$work/Jürgen/Игра для Linux"
  windows_game="$work/Jürgen/Игра для Windows"
  new_game "$linux_game"
  cp -a "$linux_game" "$windows_game"
  write_package "$work/Пакет"
  package="$work/Пакет/Müller Spezial.json"

  run_both check
  for listing in cars vehicles manufacturers texts; do
    run_both list "$listing"
  done
  run_both add-car @PACKAGE@
  grep -q 'Müller Spezial' "$work/windows.out" || fail "add-car: no success text naming the car"
  same_folders "$linux_game" "$windows_game" "add-car"
  run_both list cars
  grep -q 'Müller Spezial' "$work/windows.out" || fail "list cars: the new car is not listed"
  run_both delete-car 2
  same_folders "$linux_game" "$windows_game" "delete-car"
  run_both add-manufacturer "Müller Motoren"
  same_folders "$linux_game" "$windows_game" "add-manufacturer"
  run_both list manufacturers
  grep -q 'Müller Motoren' "$work/windows.out" || fail "list manufacturers: the new one is not listed"
  # A name the tables cannot store is refused the same way.
  run_both add-manufacturer "Завод"
  same_folders "$linux_game" "$windows_game" "a refused name"

  # A Russian edition: its tables are in code page 1251, whatever the system's code page is.
  linux_game="$work/Jürgen/Русская игра для Linux"
  windows_game="$work/Jürgen/Русская игра для Windows"
  new_game "$linux_game" ru
  cp -a "$linux_game" "$windows_game"
  run_both check
  grep -q "^code page.1251" "$work/windows.out" || fail "check: no code page 1251 for a Russian game"
  run_both list cars
  grep -q 'Жук Особый' "$work/windows.out" || fail "list cars: the Russian names are not shown"
  run_both add-manufacturer "Завод"
  same_folders "$linux_game" "$windows_game" "add-manufacturer in a Russian game"
  run_both delete-car "Ласточка Астра"
  same_folders "$linux_game" "$windows_game" "delete-car in a Russian game"
  run_both add-manufacturer "Škoda"
  same_folders "$linux_game" "$windows_game" "a name code page 1251 cannot hold"

  # The package in a zip archive, in a top folder of its own, its entries named outside ASCII
  # (with the entries' UTF-8 flag, as Python's zipfile sets it).
  linux_game="$work/Jürgen/Zip für Linux"
  windows_game="$work/Jürgen/Zip für Windows"
  new_game "$linux_game"
  cp -a "$linux_game" "$windows_game"
  package="$work/Müller Spezial.zip"
  python3 - "$work/Пакет" "$package" <<'EOF'
import os, sys, zipfile
source, target = sys.argv[1], sys.argv[2]
with zipfile.ZipFile(target, "w", zipfile.ZIP_DEFLATED) as archive:
    for name in sorted(os.listdir(source)):
        archive.write(os.path.join(source, name), "Müller Spezial/" + name)
with zipfile.ZipFile(target) as archive:
    assert archive.getinfo("Müller Spezial/красный.4ds").flag_bits & 0x800, "the UTF-8 flag is not set"
EOF
  run_both add-car @PACKAGE@
  grep -q 'Müller Spezial' "$work/windows.out" || fail "add-car from a zip: no success text naming the car"
  same_folders "$linux_game" "$windows_game" "add-car from a zip archive"
  grep -q 'model of the red one' "$windows_game/models/muellr01.4ds" || fail "add-car from a zip: the red model is not installed"
  ;;

table-in-use)
  game="$work/Spiel"
  new_game "$game"
  cp -a "$game" "$work/before"
  "$WINE_RUN" "$WINE_PREFIX" "$HOLD_EXE" "$(winpath "$game/tables/menu.def")" "$(winpath "$work/held")" &
  helper_pid=$!
  for _ in $(seq 1 600); do
    [ -e "$work/held" ] && break
    kill -0 "$helper_pid" 2>/dev/null || fail "the helper could not hold menu.def"
    sleep 0.1
  done
  [ -e "$work/held" ] || fail "the helper did not say it holds menu.def"
  refused windows_cli --game "$(winpath "$game")" add-manufacturer "Blocked"
  says 'menu.def' "the message does not name menu.def"
  says 'close the game and try again' "the message does not tell to close the game"
  # The game ends: the helper lets go of the table when its file is gone.
  rm -f "$work/held"
  wait "$helper_pid" || true
  helper_pid=
  same_folders "$work/before" "$game" "a table in use"
  # Once the game is closed, the same command goes through.
  windows_cli --game "$(winpath "$game")" add-manufacturer "Blocked" >/dev/null || fail "the edit fails after the game closed"
  ;;

read-only-files)
  # Wine run by root writes any file; as an ordinary user it keeps Windows' rules: a file without
  # write permission has the read-only attribute, which only its owner can clear.
  need_root_for_nobody
  linux_game="$work/linux"
  windows_game="$work/windows"
  new_game "$linux_game"
  cp -a "$linux_game" "$windows_game"
  chown -R nobody:nogroup "$windows_game"
  # Every picture and model read-only: deleting car 2 removes its own and renames the later pictures.
  chmod a-w "$windows_game"/models/* "$windows_game"/maps/*
  "$LINUX_CLI" --game "$linux_game" delete-car 2 >"$work/linux.out" 2>"$work/linux.err" || fail "Linux: delete-car failed"
  as_nobody --game "$(winpath "$windows_game")" delete-car 2 >"$work/windows.out" 2>"$work/windows.err" \
    || { cat "$work/windows.err" >&2; fail "delete-car failed"; }
  [ ! -s "$work/windows.err" ] || { cat "$work/windows.err" >&2; fail "delete-car reported files it could not change"; }
  cmp -s "$work/linux.out" "$work/windows.out" || fail "delete-car: the output differs"
  same_folders "$linux_game" "$windows_game" "delete-car with read-only files"
  # A read-only table: the load says so and what to do.
  chmod a-w "$windows_game/tables/menu.def"
  cp -a "$windows_game" "$work/before"
  refused as_nobody --game "$(winpath "$windows_game")" add-manufacturer "Read Only"
  says 'read-only attribute' "the message does not say the table is read-only"
  same_folders "$work/before" "$windows_game" "a read-only table"
  ;;

folder-denied)
  # Below Program Files the game's files belong to the system; the player may read them only.
  need_root_for_nobody
  game="$work/Program Files/Mafia"
  new_game "$game"
  cp -a "$game" "$work/before"
  refused as_nobody --game "$(winpath "$game")" add-manufacturer "Denied"
  says 'may not change files in this folder' "the message does not say the folder is protected"
  says 'as administrator' "the message does not say what to do"
  same_folders "$work/before" "$game" "a folder the user may not write to"
  ;;

render-same-as-linux)
  # Runs one render with both CLIs, each writing its own picture: same exit code, same standard
  # output, and pictures whose pixels are the same.
  render_both() {
    local name=$1 status_linux status_windows
    shift
    local linux_args=() windows_args=() argument
    for argument in "$@"; do
      case "$argument" in
      @MODEL@)
        linux_args+=("$model")
        windows_args+=("$(winpath "$model")")
        ;;
      @MAPS@)
        linux_args+=("$maps")
        windows_args+=("$(winpath "$maps")")
        ;;
      *)
        linux_args+=("$argument")
        windows_args+=("$argument")
        ;;
      esac
    done
    set +e
    "$LINUX_CLI" --game "$game" render "${linux_args[@]}" "$work/linux-$name.png" >"$work/linux.out" 2>"$work/linux.err"
    status_linux=$?
    windows_cli --game "$(winpath "$game")" render "${windows_args[@]}" "$(winpath "$work/windows-$name.png")" \
      >"$work/windows.out" 2>"$work/windows.err"
    status_windows=$?
    set -e
    if [ "$status_linux" -ne 0 ] || [ "$status_windows" -ne 0 ]; then
      cat "$work/linux.err" "$work/windows.err" >&2
      fail "render $name: exit code $status_linux on Linux, $status_windows on Windows"
    fi
    if ! cmp -s "$work/linux.out" "$work/windows.out"; then
      diff "$work/linux.out" "$work/windows.out" >&2 || true
      fail "render $name: the output differs"
    fi
    convert "$work/linux-$name.png" -depth 8 "rgba:$work/linux-$name.rgba"
    convert "$work/windows-$name.png" -depth 8 "rgba:$work/windows-$name.rgba"
    [ "$(identify -format '%wx%h' "$work/windows-$name.png")" = "$(identify -format '%wx%h' "$work/linux-$name.png")" ] \
      || fail "render $name: the pictures differ in size"
    cmp -s "$work/linux-$name.rgba" "$work/windows-$name.rgba" \
      || fail "render $name: the pictures differ ($(compare -metric AE "$work/linux-$name.png" "$work/windows-$name.png" null: 2>&1) pixels)"
    echo "same on both: render $name ($(head -n 1 "$work/linux.out" | tr '\t' ' '))"
  }

  game="$work/Jürgen/Spiel"
  new_game "$game"
  model="$work/Jürgen/Модель/models/toy00.4ds"
  maps="$work/Jürgen/Модель/Maps"
  mkdir -p "$(dirname "$model")" "$maps"
  "$LINUX_SAMPLE" --toy-car-model "$model" || fail "the toy car model could not be written"
  # The paint named TOY_PAINT.BMP, a 24-bit BMP with a pattern that shows its orientation; the tyre
  # texture is missing and drawn as a checker.
  convert -size 16x16 xc:'#b03020' -fill '#f0e0a0' -draw 'rectangle 0,0 7,3' -fill '#2040c0' \
    -draw 'rectangle 10,9 15,15' BMP3:"$maps/toy_paint.bmp"
  for view in three-quarter side front back top; do
    render_both "$view" @MODEL@ --maps @MAPS@ --view "$view" --size 320x200
    grep -qx 'missing texture.TOY_TYRE.TGA' "$work/windows.out" || fail "render $view: the tyre texture is not named missing"
    if grep -q 'missing texture.TOY_PAINT' "$work/windows.out"; then
      fail "render $view: the paint texture is not found"
    fi
  done
  # Without --maps: the Maps folder beside the model's folder, whatever its case.
  render_both beside @MODEL@ --size 97x61
  # An installed car: its first colour's model from the game's models folder, its textures from maps/.
  cp "$model" "$game/models/vlx_car0200.4ds"
  cp "$maps/toy_paint.bmp" "$game/maps/TOY_paint.BMP"
  render_both car --car 2
  ;;

*)
  fail "unknown case"
  ;;
esac
echo "passed: $case_name"
