#!/usr/bin/env bash
# Runs the fuzz targets of a fuzz build one after another, each for the same number of seconds.
#   tests/fuzz/run.sh BUILD_DIR SECONDS [TARGET...]     (all targets when none is named)
# Each target starts from the seeds written by velmaro-fuzz-seeds, the kept regression inputs of
# tests/fuzz/regressions/<target>/ and the corpus it grew in earlier runs (BUILD_DIR/corpus).
# A crashing input is written to BUILD_DIR/findings/; keep it under tests/fuzz/regressions/<target>/.
# Prints the executions of every target and exits non-zero when any target found something.
set -uo pipefail
cd "$(dirname "$0")/../.."

build=$1
seconds=$2
shift 2
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(textdb carindex carcyclopedia vehicles menudef mnu model load package archive picture tga mesh)

# The longest input each target may grow to: room above its largest seed, not much more.
declare -A max_len=(
  [textdb]=4096 [carindex]=4096 [carcyclopedia]=4096 [vehicles]=24576
  [menudef]=8192 [mnu]=2048 [model]=4096 [load]=40960 [package]=4096 [archive]=16384 [picture]=16384
  [tga]=16384 [mesh]=8192
)

"$build/tests/fuzz/velmaro-fuzz-seeds" "$build/seeds" || exit 1
mkdir -p "$build/findings" "$build/logs"
# The load, package and archive targets write files on every run; a memory file system keeps that fast.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi

failed=()
summary=()
for target in "${targets[@]}"; do
  program="$build/tests/fuzz/fuzz_$target"
  if [ ! -x "$program" ] || [ -z "${max_len[$target]:-}" ]; then
    echo "unknown fuzz target: $target" >&2
    exit 2
  fi
  corpus="$build/corpus/$target"
  regressions="tests/fuzz/regressions/$target"
  mkdir -p "$corpus" "$regressions"
  log="$build/logs/$target.log"
  echo "fuzzing $target for ${seconds}s (max_len ${max_len[$target]}), log in $log"
  start=$(date +%s)
  "$program" "$corpus" "$build/seeds/$target" "$regressions" \
    -max_total_time="$seconds" -max_len="${max_len[$target]}" -timeout=20 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$build/findings/$target-" >"$log" 2>&1
  status=$?
  elapsed=$(( $(date +%s) - start ))
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  units=$(ls "$corpus" | wc -l)
  if [ $status -eq 0 ]; then
    line="$target: ${runs:-?} executions in ${elapsed}s (${rate:-?}/s), corpus $units inputs, no finding"
  else
    line="$target: FINDING after ${elapsed}s (exit $status), see $log and $build/findings/"
    failed+=("$target")
  fi
  echo "$line"
  summary+=("$line")
done

echo
echo "fuzz summary (${seconds}s per target):"
printf '  %s\n' "${summary[@]}"
if [ ${#failed[@]} -gt 0 ]; then
  echo "findings in: ${failed[*]}" >&2
  exit 1
fi
