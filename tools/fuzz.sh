#!/usr/bin/env bash
# Builds the libFuzzer targets (preset "fuzz", clang) and runs each for a
# bounded time, starting from its seeds in fuzz/corpus/. Inputs that reach
# new code are kept in build/fuzz/corpus/NAME, inputs that crash are saved
# as build/fuzz/artifacts/NAME-crash-*. Exits non-zero when a target fails.
#   tools/fuzz.sh [SECONDS [TARGET...]]     (default: 20 seconds, all targets)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-20}"
if (($#)); then shift; fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

status=0
while read -r name executable seeds max_len; do
  [ -n "$name" ] || continue
  if (($#)) && ! printf '%s\n' "$@" | grep -qx "$name"; then continue; fi
  work="build/fuzz/corpus/$name"
  log="build/fuzz/$name.log"
  mkdir -p "$work" build/fuzz/artifacts
  echo "== $name: ${seconds}s from $(find "$seeds" -type f | wc -l) seeds =="
  if "$executable" -max_total_time="$seconds" -max_len="${max_len:-4096}" -print_final_stats=1 \
       -artifact_prefix="build/fuzz/artifacts/$name-" "$work" "$seeds" >"$log" 2>&1; then
    grep -E '^(#[0-9]+[[:space:]]+DONE|Done |stat::average_exec_per_sec|stat::peak_rss_mb)' "$log" || true
  else
    echo "FAIL: $name (log: $log)"
    tail -n 60 "$log"
    status=1
  fi
done < build/fuzz/fuzz_targets.txt
exit $status
