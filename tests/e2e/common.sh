# Sourced by every smoke test: a private copy of the installed program, a
# display, a Wine prefix shared by the run, and helpers.
#   QE_DIST     the program folder under test (a copy the test may change)
#   QE_WINTOOL  the probe program
set -euo pipefail

# The titles of the agent's hidden window and of the configuration window.
QE_AGENT_TITLE="Qentra Utility"
QE_WINDOW_TITLE="Qentra Wireless Utility"

# qe_e2e_begin BUILD_DIR INSTALLED_DIR
qe_e2e_begin() {
  local build="$1" installed="$2"
  source "$QE_SOURCE_DIR/tools/wine_env.sh"
  QE_WORK="$(mktemp -d "${TMPDIR:-/tmp}/qe-e2e-XXXXXX")"
  QE_DIST="$QE_WORK/dist"
  cp -r "$installed" "$QE_DIST"
  QE_WINTOOL="$build/tests/e2e/wintool.exe"
  qe_display_start
  qe_wine_prepare "$build/wine-tests"
  trap qe_e2e_end EXIT
}

qe_e2e_end() {
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  qe_display_stop
  rm -rf "$QE_WORK"
}

# qe_set_debug_mode N: writes DebugMode into the copy's settings file.
qe_set_debug_mode() {
  sed -i "s/^DebugMode=.*/DebugMode=$1/" "$QE_DIST/QeUI.ini"
}

# qe_start NAME [ARGS...]: starts QeUI.exe in the background; its debug log
# goes to $QE_WORK/NAME.log and its exit code, when it ends, to NAME.exit.
qe_start() {
  local name="$1"
  shift
  (
    cd "$QE_DIST"
    set +e
    WINEDEBUG=-all,+debugstr wine QeUI.exe "$@" 2> >(qe_debug_lines >"$QE_WORK/$name.log")
    echo $? >"$QE_WORK/$name.exit"
  ) &
}

# qe_wait_exit NAME SECONDS: waits for NAME to end; prints its exit code.
qe_wait_exit() {
  local name="$1" seconds="$2" i
  for i in $(seq 1 $((seconds * 10))); do
    if [ -f "$QE_WORK/$name.exit" ]; then
      cat "$QE_WORK/$name.exit"
      return 0
    fi
    sleep 0.1
  done
  echo "timeout"
  return 1
}

# qe_wait_log NAME TEXT SECONDS: waits until a line of NAME's log holds TEXT.
qe_wait_log() {
  local name="$1" text="$2" seconds="$3" i
  for i in $(seq 1 $((seconds * 10))); do
    if grep -qF -- "$text" "$QE_WORK/$name.log" 2>/dev/null; then return 0; fi
    sleep 0.1
  done
  echo "FAIL: no line \"$text\" in the log of $name:" >&2
  sed 's/^/    /' "$QE_WORK/$name.log" >&2 || true
  return 1
}

qe_wintool() {
  wine "$QE_WINTOOL" "$@"
}

# qe_shot NAME: the configuration window's client area as it is on screen, saved as
# build/screenshots/NAME.png. Without a window manager nothing draws the window's frame
# and caption: the screen shows black there.
qe_shot() {
  local shots="$QE_SOURCE_DIR/build/screenshots" geometry colours
  mkdir -p "$shots"
  geometry="$(qe_wintool client "$QE_WINDOW_TITLE" | tr -d '\r')" || qe_fail "no window for $1"
  import -display "$DISPLAY" -window root "$QE_WORK/screen.png"
  convert "$QE_WORK/screen.png" -crop "$geometry" +repage "$shots/$1.png"
  colours="$(identify -format '%k' "$shots/$1.png")"
  [ "$colours" -ge 16 ] || qe_fail "$1: the window drew almost nothing ($colours colours)"
  echo "$1: $shots/$1.png"
}

qe_fail() {
  echo "FAIL: $*" >&2
  exit 1
}
