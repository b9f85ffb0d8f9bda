#!/usr/bin/env bash
# lint.sh BUILD_DIR: fails on a format or lint finding in src/, tests/ and tools/.
#  - clang-format (.clang-format): every C++ file must be laid out as it would lay it out;
#  - clang-tidy (.clang-tidy): every translation unit of BUILD_DIR/compile_commands.json.
# A translation unit that passed is not checked again until it, a header of the project or the
# configuration changes (the keys are kept in BUILD_DIR/lint).
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:?usage: lint.sh BUILD_DIR}" && pwd)"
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

# The translation units of the project in the compile database (not Qt's generated sources),
# those whose key changed since they last passed: the key covers the unit, the project headers it
# includes (from ninja's record of each object's dependencies), its command and .clang-tidy.
cache="$build/lint"
mkdir -p "$cache"
mapfile -t units < <(ninja -C "$build" -t deps | python3 "$root/scripts/lint_pending.py" "$build" "$root" "$cache")
mapfile -t pending < <(printf '%s\n' "${units[@]}" | grep -v '^#' || true)
total="$(printf '%s\n' "${units[@]}" | grep -c '^#' || true)"
echo "lint: clang-tidy on ${#pending[@]} of ${total} translation units"
[ ${#pending[@]} -eq 0 ] && exit 0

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
if ! printf '%s\0' "${pending[@]}" | xargs -0 -n1 -P"${LINT_JOBS:-2}" bash -c 'check_unit "$1"' _; then
  echo "lint: clang-tidy found the faults above (.clang-tidy names the checks)" >&2
  exit 1
fi
