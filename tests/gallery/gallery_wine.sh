#!/usr/bin/env bash
# Runs gallery.exe under Wine on a virtual display and saves its
# screenshots, cropped to the gallery: SHOTS/gallery.png, and
# SHOTS/gallery-menu.png with the menu button's menu open. Fails when the
# program does not start, does not draw or does not end when closed.
#
#   gallery_wine.sh GALLERY_EXE WINTOOL_EXE SHOTS WINE_PREFIX
set -euo pipefail
exe="$1" wintool="$2" shots="$3" prefix="$4"
source "$QE_SOURCE_DIR/tools/wine_env.sh"

work="$(mktemp -d "${TMPDIR:-/tmp}/qe-gallery-XXXXXX")"
finish() {
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  qe_display_stop
  rm -rf "$work"
}
trap finish EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

qe_display_start
qe_wine_prepare "$prefix"
mkdir -p "$shots"

# shoot NAME [ARGS...]: runs the gallery with ARGS, waits for its ready
# line, saves NAME.png and closes it.
shoot() {
  local name="$1" line="" i
  shift
  (
    set +e
    WINEDEBUG=-all,+debugstr wine "$exe" "$@" 90 2> >(qe_debug_lines >"$work/$name.log")
    echo $? >"$work/$name.exit"
  ) &
  for i in $(seq 1 600); do
    line="$(grep -m1 '^gallery: ready ' "$work/$name.log" 2>/dev/null || true)"
    [ -n "$line" ] && break
    if [ -f "$work/$name.exit" ]; then
      fail "$name: the gallery ended before it drew: $(cat "$work/$name.log")"
    fi
    sleep 0.1
  done
  [ -n "$line" ] || fail "$name: no ready line from the gallery in 60 seconds"
  # WxH+X+Y of the client area, the menu opens within it.
  import -display "$DISPLAY" -window root "$work/$name-screen.png"
  convert "$work/$name-screen.png" -crop "${line#gallery: ready }" +repage "$shots/$name.png"
  local colours
  colours="$(identify -format '%k' "$shots/$name.png")"
  [ "$colours" -ge 16 ] || fail "$name: the gallery drew almost nothing ($colours colours)"
  wine "$wintool" post "Control Gallery" 0x10 0 || fail "$name: could not close the gallery"
  for i in $(seq 1 300); do
    [ -f "$work/$name.exit" ] && break
    sleep 0.1
  done
  [ -f "$work/$name.exit" ] || fail "$name: the gallery did not end when closed"
  local status
  status="$(cat "$work/$name.exit")"
  [ "$status" = 0 ] || fail "$name: the gallery ended with $status"
  echo "$name: $shots/$name.png"
}

shoot gallery
shoot gallery-menu menu
echo "PASS"
