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
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"

seconds="${1:-}"
if [ -n "$seconds" ] && ! [[ "$seconds" =~ ^[0-9]+$ ]]; then
  echo "usage: tools/run.sh [seconds]" >&2
  exit 2
fi

tools/setup.sh
cmake --preset windows >/dev/null
cmake --build --preset windows

source tools/wine_env.sh
qe_display_start
virtual="${QE_XVFB_PID:-}"
qe_wine_prepare "$root/build/windows/wine-run"

finish() {
  wineserver -k 2>/dev/null || true
  qe_display_stop
}
trap finish EXIT
trap 'exit 130' INT TERM

cd "$root/build/windows/dist"
WINEDEBUG=-all,+debugstr wine QeUI.exe 2> >(qe_debug_lines >&2) &
program=$!

if [ -n "$virtual" ]; then
  sleep 8
  mkdir -p "$root/build/screenshots"
  shot="$root/build/screenshots/qeui-$(date +%Y%m%d-%H%M%S).png"
  import -display "$DISPLAY" -window root "$shot"
  echo "run: screenshot saved to $shot"
fi

if [ -n "$seconds" ]; then
  sleep "$seconds"
  echo "run: $seconds seconds are up"
else
  wait "$program" || true
fi
