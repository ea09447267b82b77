#!/usr/bin/env bash
# The run command: builds the Windows program and starts QeUI.exe under Wine
# with the substitute driver library and its default scenario.
#
#   tools/run.sh            runs until interrupted (Ctrl+C)
#   tools/run.sh 60         runs for 60 seconds
#
# With a DISPLAY the program opens there. Without one it runs on a virtual
# display (Xvfb) and a screenshot of the screen is saved to
# build/screenshots/ a few seconds after the start. The program's debug log
# (when DebugMode is set in build/windows/dist/QeUI.ini) is printed here.
#
# DAZEDUD_SCENARIO names another scenario for the substitute library; a
# relative path is taken from the folder this command is started in. A
# scenario that does not load is shown here and ends the run with status 1.
set -euo pipefail
started_in="$(pwd)"
cd "$(dirname "$0")/.."
root="$(pwd)"

seconds="${1:-}"
if [ -n "$seconds" ] && ! [[ "$seconds" =~ ^[0-9]+$ ]]; then
  echo "usage: tools/run.sh [seconds]" >&2
  exit 2
fi

scenario=""
if [ -n "${DAZEDUD_SCENARIO:-}" ]; then
  case "$DAZEDUD_SCENARIO" in
    /*) scenario="$DAZEDUD_SCENARIO" ;;
    *) scenario="$started_in/$DAZEDUD_SCENARIO" ;;
  esac
  if [ ! -f "$scenario" ] || [ ! -r "$scenario" ]; then
    echo "run: scenario $DAZEDUD_SCENARIO not loaded: cannot read $scenario" >&2
    exit 1
  fi
fi

tools/setup.sh
cmake --preset windows >/dev/null
cmake --build --preset windows

source tools/wine_env.sh
qe_display_start
virtual="${QE_XVFB_PID:-}"
qe_wine_prepare "$root/build/windows/wine-run"
if [ -n "$scenario" ]; then
  DAZEDUD_SCENARIO="$(winepath -w "$scenario")"
  export DAZEDUD_SCENARIO
fi

# The library's own lines on its standard error ("DaZEDUD: ..."): shown, and
# a scenario it could not load ends the run.
failed="$(mktemp)"
library_lines() {
  local line
  grep --line-buffered '^DaZEDUD: ' | while IFS= read -r line; do
    echo "$line" >&2
    case "$line" in
      "DaZEDUD: scenario "*" not loaded: "*)
        echo "$line" >"$failed"
        wineserver -k 2>/dev/null || true
        ;;
    esac
  done
}

finish() {
  wineserver -k 2>/dev/null || true
  qe_display_stop
  rm -f "$failed"
}
trap finish EXIT
trap 'exit 130' INT TERM

cd "$root/build/windows/dist"
WINEDEBUG=-all,+debugstr wine QeUI.exe 2> >(tee >(library_lines) | qe_debug_lines >&2) &
program=$!

# Ends the run with status 1 once the library said its scenario did not load.
check_scenario() {
  if [ -s "$failed" ]; then
    echo "run: the substitute library did not load the scenario; the run ends" >&2
    exit 1
  fi
}
# Waits up to $1 seconds, stopping early when the program ends.
wait_for() {
  local second
  for second in $(seq 1 "$1"); do
    check_scenario
    kill -0 "$program" 2>/dev/null || break
    sleep 1
  done
  check_scenario
}

if [ -n "$virtual" ]; then
  # Long enough for the agent to connect the stored profile and show it
  # in the tray.
  wait_for 12
  mkdir -p "$root/build/screenshots"
  shot="$root/build/screenshots/qeui-$(date +%Y%m%d-%H%M%S).png"
  import -display "$DISPLAY" -window root "$shot"
  echo "run: screenshot saved to $shot"
fi

if [ -n "$seconds" ]; then
  wait_for "$seconds"
  echo "run: $seconds seconds are up"
else
  wait "$program" || true
  # The library's lines may still be on their way.
  sleep 1
  check_scenario
fi
