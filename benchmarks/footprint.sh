#!/usr/bin/env bash
# The program's footprint under Wine beside a minimal Win32 tray program
# (footprint_minimal.exe: one window and a tray icon), in one run:
#   start      seconds from the start to the tray icon (Shell_NotifyIcon),
#              the median of ROUNDS starts, the two programs started in turn
#   memory     resident memory (VmRSS) once started
#   idle -S    CPU used while idle with the window closed (started with -S),
#              in % of one core, over IDLE seconds
#   idle open  the same with the window open (QeUI.exe on its link status
#              page, the lower frame unfolded)
# Each idle figure is the program's own process; "server" is what the
# Wine server spent meanwhile on its behalf.
#
#   benchmarks/footprint.sh             # after cmake --build --preset windows
#   ROUNDS=5 IDLE=60 DEBUG_MODE=1 benchmarks/footprint.sh
#
# DEBUG_MODE (default 0) is written as DebugMode into the copy's QeUI.ini.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
build="$root/build/windows"
rounds="${ROUNDS:-21}"
idle="${IDLE:-30}"
debug_mode="${DEBUG_MODE:-0}"
for file in "$build/dist/QeUI.exe" "$build/benchmarks/footprint_minimal.exe" \
            "$build/tests/e2e/wintool.exe"; do
  [ -f "$file" ] || { echo "footprint: $file missing; build the windows preset" >&2; exit 1; }
done

source tools/wine_env.sh
work="$(mktemp -d "${TMPDIR:-/tmp}/qe-footprint-XXXXXX")"
cp -r "$build/dist" "$work/dist"
cp "$build/benchmarks/footprint_minimal.exe" "$work/dist/"
sed -i "s/^DebugMode=.*/DebugMode=$debug_mode/" "$work/dist/QeUI.ini"
program=""
trap 'echo "footprint: failed at line $LINENO" >&2' ERR
finish() {
  if [ -n "$program" ]; then kill "$program" 2>/dev/null || true; fi
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  qe_display_stop
  rm -rf "$work"
}
trap finish EXIT
qe_display_start
qe_wine_prepare "$build/wine-footprint"
# One server for the whole run, so that no start pays for the server's.
wineserver -p </dev/null >/dev/null 2>&1
# The desktop and its tray start with the first program; that start is not
# measured.

now() { echo "$EPOCHREALTIME"; }
# cpu_sample PID: each live thread of the process with its nanoseconds on
# a CPU by the scheduler's account (finer than clock ticks), a line each.
cpu_sample() {
  local task
  for task in /proc/"$1"/task/*; do
    [ -r "$task/schedstat" ] && echo "${task##*/} $(cut -d' ' -f1 "$task/schedstat")"
  done 2>/dev/null
}

# cpu_used BEFORE AFTER: the nanoseconds the threads spent between two
# samples. A thread that ended in between (the library's scan threads come
# and go) counts for nothing rather than taking its earlier time away.
cpu_used() {
  awk 'NR == FNR {before[$1] = $2; next} {s += $2 - ($1 in before ? before[$1] : 0)}
       END {printf "%d", s}' <(printf '%s\n' "$1") <(printf '%s\n' "$2")
}
# The Linux process named NAME that runs in this run's Wine prefix (other
# Wine programs may run beside it in other prefixes).
prefix_pid() {
  local name="$1" dir
  for dir in /proc/[0-9]*; do
    # The kernel keeps the first 15 characters of a process's name.
    [ "$(cat "$dir/comm" 2>/dev/null)" = "${name:0:15}" ] || continue
    if tr '\0' '\n' <"$dir/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX"; then
      echo "${dir#/proc/}"
      return 0
    fi
  done
  return 1
}

# launch EXE ARGS...: starts the program with the tray trace on; sets
# $program (the wine process) and $started. The trace is read as it comes:
# the time of its first Shell_NotifyIcon line lands in $work/tray.
launch() {
  local exe="$1"
  shift
  rm -f "$work/tray"
  started="$EPOCHREALTIME"
  (
    cd "$work/dist"
    WINEDEBUG=-all,+systray exec wine "$exe" "$@" >/dev/null 2> >(note_tray "$work/tray")
  ) &
  program=$!
}

# note_tray FILE: writes the time of the first Shell_NotifyIcon line on
# stdin into FILE, and reads the rest.
note_tray() {
  local line
  while IFS= read -r line; do
    if [[ "$line" == *Shell_NotifyIcon* ]]; then
      echo "$EPOCHREALTIME" >"$1.part" && mv "$1.part" "$1"
      break
    fi
  done
  cat >/dev/null
}

# Waits for the program's first Shell_NotifyIcon; prints the seconds from
# the start to it.
wait_tray() {
  local i
  for i in $(seq 1 3000); do
    if [ -f "$work/tray" ]; then
      awk -v s="$started" -v t="$(cat "$work/tray")" 'BEGIN {printf "%.3f", t - s}'
      return 0
    fi
    sleep 0.01
  done
  echo "footprint: no tray icon within 30 s" >&2
  return 1
}

stop() {
  local exe="$1"
  local pid
  pid="$(prefix_pid "$exe" || true)"
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
  wait "$program" 2>/dev/null || true
  program=""
  sleep 1
}

# read_idle PID SERVER: the CPU the program and the Wine server use over
# IDLE seconds, in % of one core; sets idle_program and idle_server.
read_idle() {
  local p0 s0 t0 p1 s1 t1
  p0="$(cpu_sample "$1")" s0="$(cpu_sample "$2")" t0="$(now)"
  sleep "$idle"
  p1="$(cpu_sample "$1")" s1="$(cpu_sample "$2")" t1="$(now)"
  idle_program="$(awk -v d="$(cpu_used "$p0" "$p1")" -v t="$t0" -v u="$t1" \
                  'BEGIN {printf "%.3f", 100 * d / 1e9 / (u - t)}')"
  idle_server="$(awk -v d="$(cpu_used "$s0" "$s1")" -v t="$t0" -v u="$t1" \
                 'BEGIN {printf "%.3f", 100 * d / 1e9 / (u - t)}')"
}

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

# start_time EXE: one start of EXE with -S; prints the seconds to its tray
# icon.
start_time() {
  launch "$1" -S
  wait_tray
  stop "$1"
}

# The start times, the two programs in turn, so that both meet the same
# load on the machine; sets minimal_times and program_times (a line each).
measure_starts() {
  local round
  start_time footprint_minimal.exe >/dev/null
  start_time QeUI.exe >/dev/null
  minimal_times="" program_times=""
  for round in $(seq 1 "$rounds"); do
    minimal_times+="$(start_time footprint_minimal.exe)"$'\n'
    program_times+="$(start_time QeUI.exe)"$'\n'
  done
}

# measure EXE LABEL TIMES: memory and idle CPU of one program, printed with
# the median of its start TIMES.
measure() {
  local exe="$1" label="$2" pid rss server start_time
  start_time="$(printf '%s' "$4" | median)"
  launch "$exe" -S
  wait_tray >/dev/null
  sleep 5
  pid="$(prefix_pid "$exe")"
  rss="$(awk '/^VmRSS/ {printf "%.1f", $2 / 1024}' "/proc/$pid/status")"
  server="$(prefix_pid wineserver64 || prefix_pid wineserver)"
  read_idle "$pid" "$server"
  idle_closed="$idle_program" server_closed="$idle_server"
  stop "$exe"

  launch "$exe"
  wait_tray >/dev/null
  if [ "$exe" = QeUI.exe ]; then
    # The lower frame of the configuration window (the link status page)
    # unfolds with More (WM_COMMAND of IDC_MORE_LESS).
    local window="Qentra Wireless Utility"
    wine "$build/tests/e2e/wintool.exe" wait "$window" 30000 >/dev/null 2>&1 ||
      echo "footprint: no window \"$window\"" >&2
    sleep 2
    wine "$build/tests/e2e/wintool.exe" post "$window" 0x111 1012 >/dev/null 2>&1 ||
      echo "footprint: could not unfold the link status page" >&2
  fi
  sleep 5
  pid="$(prefix_pid "$exe")"
  read_idle "$pid" "$server"
  idle_open="$idle_program" server_open="$idle_server"
  stop "$exe"
  printf '%-22s %8s s %8s MiB %7s %% (server %s %%) %7s %% (server %s %%)\n' "$label" \
    "$start_time" "$rss" "$idle_closed" "$server_closed" "$idle_open" "$server_open"
  eval "${3}_start=$start_time ${3}_rss=$rss"
}

echo "footprint: $rounds starts each, idle over $idle s, DebugMode=$debug_mode"
printf '%-22s %10s %12s %26s %26s\n' "" "start" "memory" "idle -S" "idle open"
measure_starts
measure footprint_minimal.exe "footprint_minimal.exe" minimal "$minimal_times"
measure QeUI.exe "QeUI.exe" program "$program_times"
# Each round's start ratio; their median speaks for the rounds with the
# least noise.
paired="$(paste <(printf '%s' "$program_times") <(printf '%s' "$minimal_times") |
          awk '{printf "%.3f\n", $1 / $2}' | median)"
awk -v a="$program_start" -v b="$minimal_start" -v c="$program_rss" -v d="$minimal_rss" \
    -v p="$paired" \
  'BEGIN {printf "ratios: start %.2f (median of the rounds %.2f), memory %.2f\n", a / b, p, c / d}'
