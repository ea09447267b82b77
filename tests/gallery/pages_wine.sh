#!/usr/bin/env bash
# Runs pages.exe under Wine on a virtual display from a copy of the
# installed program folder and saves one screenshot of the configuration
# window (its client area) per page and per lower view:
# SHOTS/page-NAME.png, view-NAME.png.
# Pages whose button the bar does not show are named and left out.
# Fails when the program does not start, a step does not come in time, a
# screenshot is all but empty or the program ends with an error.
#
#   pages_wine.sh PAGES_EXE WINTOOL_EXE INSTALLED_DIR SHOTS WINE_PREFIX
set -euo pipefail
exe="$1" wintool="$2" installed="$3" shots="$4" prefix="$5"
source "$QE_SOURCE_DIR/tools/wine_env.sh"

work="$(mktemp -d "${TMPDIR:-/tmp}/qe-pages-XXXXXX")"
finish() {
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  qe_display_stop
  rm -rf "$work"
}
trap finish EXIT
fail() {
  echo "FAIL: $*" >&2
  [ -f "$work/pages.log" ] && tail -20 "$work/pages.log" >&2
  exit 1
}

# The program folder: the library, the language files and the settings
# file under the program's own name.
cp -r "$installed" "$work/dist"
cp "$exe" "$work/dist/pages.exe"
cp "$work/dist/QeUI.ini" "$work/dist/pages.ini"

qe_display_start
qe_wine_prepare "$prefix"
mkdir -p "$shots"
rm -f "$shots"/page-*.png "$shots"/view-*.png

(
  cd "$work/dist"
  set +e
  WINEDEBUG=-all,+debugstr wine pages.exe 2> >(qe_debug_lines >"$work/pages.log")
  echo $? >"$work/pages.exit"
) &

taken=0
while :; do
  line=""
  for i in $(seq 1 900); do
    line="$(grep '^pages: \(shot\|done\)' "$work/pages.log" 2>/dev/null |
      sed -n "$((taken + 1))p" || true)"
    [ -n "$line" ] && break
    [ -f "$work/pages.exit" ] && fail "pages.exe ended after $taken screenshots"
    sleep 0.1
  done
  [ -n "$line" ] || fail "no step from pages.exe in 90 seconds after $taken screenshots"
  [ "$line" = "pages: done" ] && break
  read -r _ _ name geometry <<<"$line"
  import -display "$DISPLAY" -window root "$work/screen.png"
  convert "$work/screen.png" -crop "$geometry" +repage "$shots/$name.png"
  colours="$(identify -format '%k' "$shots/$name.png")"
  [ "$colours" -ge 16 ] || fail "$name: the window drew almost nothing ($colours colours)"
  echo "$name: $shots/$name.png"
  taken=$((taken + 1))
  wine "$wintool" post "Page Shots" 0x0500 0 || fail "could not ask for the step after $name"
done

for i in $(seq 1 300); do
  [ -f "$work/pages.exit" ] && break
  sleep 0.1
done
[ -f "$work/pages.exit" ] || fail "pages.exe did not end after the last step"
status="$(cat "$work/pages.exit")"
[ "$status" = 0 ] || fail "pages.exe ended with $status"
[ "$taken" -ge 12 ] || fail "only $taken screenshots"
grep '^pages: no button' "$work/pages.log" || true
echo "PASS: $taken screenshots"
