#!/usr/bin/env bash
# Runs the conformance suite under Wine, on a virtual display unless one is
# set, in a Wine prefix of its own.
#   run_under_wine.sh SUITE_EXE PREFIX [GTEST_ARGS...]
set -euo pipefail
suite="$1" prefix="$2"
shift 2
source "$QE_SOURCE_DIR/tools/wine_env.sh"

finish() {
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  qe_display_stop
}

qe_display_start
trap finish EXIT
qe_wine_prepare "$prefix"
# Windows the window manager does not manage: with no window manager on the
# virtual display, Wine would wait for one at each window that goes.
if [ ! -f "$WINEPREFIX/.qe-unmanaged" ]; then
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
  wineserver -w
  touch "$WINEPREFIX/.qe-unmanaged"
fi
QE_UNDER_WINE=1 wine "$suite" "$@"
