#!/usr/bin/env bash
# test-package-linux.sh [BUILD_DIR]: installs the Debian package that `make package-linux` made
# from BUILD_DIR (default build/package-linux) with apt-get, as a player would, and tries what it
# installed: velmaro-cli on a sample game folder, the help files, the desktop entry and the icons,
# and the window, started on the sample folder on a virtual X display. The package stays
# installed (`apt-get remove velmaro` removes it).
set -euo pipefail

cd "$(dirname "$0")/.."
build=${1:-build/package-linux}
# desktop-file-validate; Xvfb; xprop and xdotool to find the window and read its icon.
bash scripts/install-packages.sh desktop-file-utils xvfb xauth x11-utils xdotool

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb=dist/velmaro_${version}_$(dpkg --print-architecture).deb
sample_game=$build/tools/sample_game/velmaro-sample-game
for file in "$deb" "$sample_game"; do
  if [ ! -f "$file" ]; then
    echo "error: $file is missing; make package-linux makes it" >&2
    exit 1
  fi
done

failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}
# expect_run WHAT EXPECTED_EXIT EXPECTED_STDOUT COMMAND...: runs the command, compares its exit code
# and its whole standard output.
expect_run() {
  local what=$1 expected_exit=$2 expected_out=$3
  shift 3
  local out status=0
  out=$("$@" 2>"$work/stderr") || status=$?
  if [ "$status" -ne "$expected_exit" ] || [ "$out" != "$expected_out" ]; then
    fail "$what: exit $status (expected $expected_exit), output:"
    printf '%s\n' "$out" "--- stderr:" "$(cat "$work/stderr")" "--- expected:" "$expected_out" >&2
  fi
}

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

work=$(mktemp -d)
trap 'rm -rf -- "$work"' EXIT

echo "Installing $deb ($(du -k "$deb" | cut -f1) KiB)"
# --reinstall: a package of the same version made again replaces the one installed.
as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --reinstall "./$deb" >"$work/apt.log" 2>&1 \
  || { cat "$work/apt.log" >&2; exit 1; }

status=$(dpkg-query -W -f='${Status} ${Version}' velmaro)
[ "$status" = "install ok installed $version" ] || fail "dpkg says: $status"
depends=$(dpkg-query -W -f='${Depends}' velmaro)
for package in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins qt6-image-formats-plugins qt6-translations-l10n; do
  [[ ", $depends," == *", $package"[\ ,]* ]] || fail "the package does not depend on $package: $depends"
done
for program in /usr/bin/velmaro /usr/bin/velmaro-cli; do
  [ -x "$program" ] || fail "$program is not installed"
  ! ldd "$program" | grep -q 'not found' || fail "$program misses libraries: $(ldd "$program" | grep 'not found')"
done

# velmaro-cli: its version, and the check of a sample game folder.
expect_run "velmaro-cli --version" 0 "velmaro-cli $version" /usr/bin/velmaro-cli --version
game=$work/Mafia
"$sample_game" "$game" >/dev/null
tab=$'\t'
expect_run "velmaro-cli check" 0 "language${tab}en
directory${tab}$game/
code page${tab}1252
tables/carcyclopedia.def${tab}present
tables/carindex.def${tab}present
tables/textdb_en.def${tab}present
tables/vehicles.bin${tab}present
tables/menu.def${tab}present
tables/menu/selectcarmanufacturer.mnu${tab}present" /usr/bin/velmaro-cli --game "$game" check
cars=$(/usr/bin/velmaro-cli --game "$game" list cars) || fail "velmaro-cli list cars: exit $?"
[[ "$cars" == "1${tab}"* ]] || fail "velmaro-cli list cars printed: $cars"
# The German messages are compiled into the program.
cp -r -- "$game" "$work/Broken"
rm -- "$work/Broken/tables/vehicles.bin"
expect_run "velmaro-cli check of a folder without vehicles.bin" 3 "language${tab}en
directory${tab}$work/Broken/
code page${tab}1252
tables/carcyclopedia.def${tab}present
tables/carindex.def${tab}present
tables/textdb_en.def${tab}present
tables/vehicles.bin${tab}missing
tables/menu.def${tab}present
tables/menu/selectcarmanufacturer.mnu${tab}present" /usr/bin/velmaro-cli --game "$work/Broken" check
if /usr/bin/velmaro-cli --lang de --game "$work/Broken" list cars >/dev/null 2>"$work/stderr"; then
  fail "velmaro-cli list cars loaded a folder without vehicles.bin"
fi
grep -q 'Fehler beim Laden der vehicles.bin' "$work/stderr" || fail "velmaro-cli --lang de said: $(cat "$work/stderr")"

# Velmaro's licence, in Debian's machine-readable copyright format.
copyright=/usr/share/doc/velmaro/copyright
grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$copyright" \
  || fail "$copyright is not in Debian's copyright format"
grep -qx 'License: GPL-3+' "$copyright" || fail "$copyright names no GPL-3+"

# The help files, where the window looks for them beside /usr/bin.
for lang in de en fr; do
  cmp -s "help/vlx_${lang}_help.html" "/usr/share/velmaro/help/vlx_${lang}_help.html" \
    || fail "/usr/share/velmaro/help/vlx_${lang}_help.html is not the help file of the sources"
done

# The desktop entry and the icons.
desktop=/usr/share/applications/velmaro.desktop
if desktop-file-validate "$desktop" >"$work/validate" 2>&1; then
  ! grep -q 'error:' "$work/validate" || fail "desktop-file-validate: $(cat "$work/validate")"
else
  fail "desktop-file-validate: $(cat "$work/validate")"
fi
for line in 'Name=Velmaro' 'Comment=*' 'Comment\[de\]=*' 'Comment\[fr\]=*' 'Exec=velmaro' 'Icon=velmaro' \
  'Categories=Game;'; do
  grep -qx -- "${line//\*/.\\+}" "$desktop" || fail "$desktop has no line ${line//\\/}"
done
cmp -s resources/icons/velmaro.png /usr/share/icons/hicolor/256x256/apps/velmaro.png || fail "the 256 px icon differs"
cmp -s resources/icons/velmaro.svg /usr/share/icons/hicolor/scalable/apps/velmaro.svg || fail "the scalable icon differs"

# The window: its command-line help, then the window itself on the sample folder on an X display,
# through the xcb platform plugin a desktop uses; it must still run after a few seconds, show its
# window and carry its icon.
out=$(QT_QPA_PLATFORM=offscreen timeout 20 /usr/bin/velmaro --help 2>&1) || fail "velmaro --help: exit $?"
[[ "$out" == *GAME_DIR* ]] || fail "velmaro --help printed: $out"
expect_run "velmaro --version" 0 "Velmaro $version" env QT_QPA_PLATFORM=offscreen /usr/bin/velmaro --version

cat >"$work/window.sh" <<'EOF'
set -u
game=$1 log=$2
HOME=$(dirname "$game")/home QT_QPA_PLATFORM=xcb /usr/bin/velmaro "$game" >"$log" 2>&1 &
pid=$!
status=0
window=$(timeout 20 xdotool search --sync --all --onlyvisible --pid "$pid" --name '^Velmaro' | head -n 1)
if [ -z "$window" ]; then
  echo "no Velmaro window appeared"
  status=1
else
  echo "title: $(xdotool getwindowname "$window")"
  # The icon's first two numbers: its width and height.
  xprop -id "$window" -notype -f _NET_WM_ICON 32c -len 16 _NET_WM_ICON
fi
sleep 2
if kill -0 "$pid" 2>/dev/null; then
  kill "$pid"
  wait "$pid" 2>/dev/null
else
  wait "$pid"
  echo "velmaro ended by itself, exit $?"
  status=1
fi
exit "$status"
EOF
if ! env -u QT_QPA_PLATFORM xvfb-run -a bash "$work/window.sh" "$game" "$work/window.log" >"$work/window.out" 2>&1; then
  fail "the window: $(cat "$work/window.out") $(cat "$work/window.log")"
else
  grep -qx "title: Velmaro $version" "$work/window.out" || fail "the window's title: $(cat "$work/window.out")"
  grep -q '^_NET_WM_ICON = 256, 256$' "$work/window.out" || fail "the window shows no 256 px icon: $(cat "$work/window.out")"
fi

if [ "$failures" -ne 0 ]; then
  echo "The installed package failed $failures checks." >&2
  exit 1
fi
echo "The installed package $deb passed every check (velmaro stays installed; apt-get remove velmaro removes it)."
