# Sourced by the run command and the Wine smoke tests: a private Wine prefix
# and, when there is no display, a virtual one.

# qe_wine_prepare PREFIX: uses (and on first use creates) the Wine prefix.
qe_wine_prepare() {
  export WINEPREFIX
  WINEPREFIX="$(realpath -m "$1")"
  # No Mono or Gecko downloads on the first start.
  export WINEDLLOVERRIDES="mscoree,mshtml="
  export WINEDEBUG="${WINEDEBUG:--all}"
  mkdir -p "$WINEPREFIX"
  (
    flock 9
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
      wineboot --init >/dev/null 2>&1 || true
      wineserver -w
    fi
  ) 9>"$WINEPREFIX.lock"
}

# qe_display_start: starts Xvfb on a free display unless DISPLAY is set.
# Sets QE_XVFB_PID when it started one.
qe_display_start() {
  QE_XVFB_PID=""
  if [ -n "${DISPLAY:-}" ]; then return 0; fi
  local number
  for number in $(seq 90 140); do
    if [ ! -e "/tmp/.X11-unix/X$number" ] && [ ! -e "/tmp/.X$number-lock" ]; then
      Xvfb ":$number" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
      QE_XVFB_PID=$!
      export DISPLAY=":$number"
      local wait
      for wait in $(seq 1 50); do
        if xdpyinfo >/dev/null 2>&1; then return 0; fi
        sleep 0.1
      done
      echo "wine_env: Xvfb did not start on :$number" >&2
      return 1
    fi
  done
  echo "wine_env: no free display number" >&2
  return 1
}

# qe_display_stop: ends the Xvfb that qe_display_start started, if any.
qe_display_stop() {
  if [ -n "${QE_XVFB_PID:-}" ]; then
    kill "$QE_XVFB_PID" 2>/dev/null || true
    wait "$QE_XVFB_PID" 2>/dev/null || true
    QE_XVFB_PID=""
  fi
}

# qe_debug_lines: turns Wine's OutputDebugStringA trace on stdin into the
# program's debug-log lines.
qe_debug_lines() {
  sed -u -n 's/^.*OutputDebugStringA "\(.*\)"$/\1/p' | sed -u 's/\\n$//; s/\\\\/\\/g'
}
