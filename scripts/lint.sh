#!/usr/bin/env bash
# lint.sh [--format-only] BUILD_DIR: fails on a format or lint finding in src/, tests/ and tools/.
#  - clang-format (.clang-format): every C++ file must be laid out as it would lay it out
#    (`make test` runs only this part: it takes seconds);
#  - clang-tidy (.clang-tidy): every translation unit of BUILD_DIR/compile_commands.json
#    (`make lint`, and CI as a step of its own).
# A translation unit that passed is not checked again until it, a header of the project, its
# compile command, the configuration or clang-tidy changes. Which units passed is kept in
# scripts/lint-passed.txt, which is committed, so that a fresh clone checks only what changed since
# the last `make lint` whose record was committed, and in this machine's cache folder.
set -euo pipefail

format_only=0
if [ "${1:-}" = --format-only ]; then
  format_only=1
  shift
fi
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:?usage: lint.sh [--format-only] BUILD_DIR}" && pwd)"
cd "$root"

if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t sources < <(git ls-files -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'tools/*.cpp' 'tools/*.h')
else
  mapfile -t sources < <(find src tests tools -name '*.cpp' -o -name '*.h' | sort)
fi

echo "lint: clang-format on ${#sources[@]} files"
if ! clang-format --dry-run --Werror "${sources[@]}"; then
  echo "lint: the files above are not laid out as .clang-format says; run: clang-format -i FILE" >&2
  exit 1
fi
[ "$format_only" -eq 1 ] && exit 0

# The translation units of the project in the compile database (not Qt's generated sources),
# those whose key changed since they last passed: the key covers the unit, the project headers it
# includes (from ninja's record of each object's dependencies), its command and .clang-tidy.
cache="${XDG_CACHE_HOME:-$HOME/.cache}/velmaro/lint"
record="$root/scripts/lint-passed.txt"
mkdir -p "$cache"
pending_units() {
  ninja -C "$build" -t deps | python3 "$root/scripts/lint_pending.py" "$build" "$root" "$cache" "$record" "$@"
}
mapfile -t units < <(pending_units)
mapfile -t pending < <(printf '%s\n' "${units[@]}" | grep -v '^#' || true)
total="$(printf '%s\n' "${units[@]}" | grep -c '^#' || true)"
echo "lint: clang-tidy on ${#pending[@]} of ${total} translation units"
if [ ${#pending[@]} -eq 0 ]; then
  pending_units --write-record
  exit 0
fi

export root build
# Each pending line is "UNIT<TAB>STAMP<TAB>KEY": the key is written to the stamp when the unit passes.
check_unit() {
  local unit stamp key log
  IFS=$'\t' read -r unit stamp key <<<"$1"
  log="$(clang-tidy --quiet -p "$build" --header-filter="^$root/(src|tests|tools)/" "$unit" 2>&1)" || {
    printf '%s\n' "$log" | grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$' >&2
    return 1
  }
  printf '%s' "$key" >"$stamp"
}
export -f check_unit
status=0
printf '%s\0' "${pending[@]}" | xargs -0 -n1 -P"${LINT_JOBS:-2}" bash -c 'check_unit "$1"' _ || status=$?
pending_units --write-record
if [ "$status" -ne 0 ]; then
  echo "lint: clang-tidy found the faults above (.clang-tidy names the checks)" >&2
  exit 1
fi
