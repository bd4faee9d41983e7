#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer and runs each for the given number of seconds (default 60),
# starting from the seed corpus in fuzz/corpus/<target>. Prints, per target, the executions
# and the number of reports (crashes, sanitizer findings, time-outs); fails when any.
# Usage: scripts/fuzz.sh [seconds]      (FUZZ_BUILD_DIR: build folder, default build-fuzz)
set -euo pipefail
secs="${1:-60}"
here="$(cd "$(dirname "$0")/.." && pwd)"
out="${FUZZ_BUILD_DIR:-$here/build-fuzz}"
targets=(fuzz_modbus_pdu fuzz_transfer_record fuzz_records fuzz_message_open fuzz_production_json)
# Seconds one input may take before it counts as a report. A message open runs on the GUI
# thread beside the control tick: one that takes a second is a fault.
declare -A input_limit=([fuzz_message_open]=1)

CC=clang CXX=clang++ cmake -S "$here" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTARVEL_FUZZ=ON ${CMAKE_EXTRA:-} >/dev/null
cmake --build "$out" --parallel "${TARVEL_JOBS:-4}" --target "${targets[@]}"

total=0
for t in "${targets[@]}"; do
  work="$out/fuzz-work/$t"
  rm -rf "$work/artifacts"
  mkdir -p "$work/corpus" "$work/artifacts"
  cp -n "$here/fuzz/corpus/$t/"* "$work/corpus/" 2>/dev/null || true
  set +e
  ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:allocator_may_return_null=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  QT_QPA_PLATFORM=offscreen \
    "$out/fuzz/$t" -max_total_time="$secs" -timeout="${input_limit[$t]:-10}" -rss_limit_mb=4096 -print_final_stats=1 \
      -artifact_prefix="$work/artifacts/" "$work/corpus" >"$work/log.txt" 2>&1
  rc=$?
  set -e
  execs=$(grep -oE 'stat::number_of_executed_units: *[0-9]+' "$work/log.txt" | grep -oE '[0-9]+$' | tail -1)
  reports=$(find "$work/artifacts" -type f | wc -l)
  if [ "$rc" -ne 0 ] && [ "$reports" -eq 0 ]; then
    reports=1
  fi
  echo "fuzz $t: ${execs:-0} executions in ${secs} s, $reports reports"
  if [ "$reports" -ne 0 ]; then
    grep -E 'ERROR|runtime error|SUMMARY' "$work/log.txt" | head -5 || true
    echo "  log: $work/log.txt, inputs: $work/artifacts/"
  fi
  total=$((total + reports))
done
[ "$total" -eq 0 ]
