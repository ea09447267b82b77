#!/usr/bin/env bash
# A right click on the tray icon opens the tray menu (its screenshot is
# saved as build/screenshots/tray-menu.png); Escape closes it, and Exit
# from the menu's command ends the program after its OnDestroy lines.
source "$QE_SOURCE_DIR/tests/e2e/common.sh"
qe_e2e_begin "$1" "$2"
qe_set_debug_mode 1
shots="$QE_SOURCE_DIR/build/screenshots"
mkdir -p "$shots"

qe_start agent -S
qe_wintool wait "$QE_AGENT_TITLE" 60000 || qe_fail "the agent window did not appear"
qe_wait_log agent "[QeUI] <-- CHideDlg::OnInitDialog()" 20

# What the shell sends for a right click: the icon's callback message
# (WM_USER + 100) with WM_RBUTTONDOWN.
qe_wintool post "$QE_AGENT_TITLE" 0x464 0 0x204 || qe_fail "could not click the tray icon"
qe_wintool menu 20000 || qe_fail "no menu opened on the right click"
sleep 1
import -display "$DISPLAY" -window root "$shots/tray-menu.png"
colours="$(identify -format '%k' "$shots/tray-menu.png")"
[ "$colours" -ge 8 ] || qe_fail "the screen shows almost nothing ($colours colours)"
echo "tray menu: $shots/tray-menu.png"

qe_wintool closemenu || qe_fail "could not close the menu"
for i in $(seq 1 50); do
  qe_wintool menu 0 || break
  sleep 0.1
done
if qe_wintool menu 0; then qe_fail "the menu stayed open after Escape"; fi

qe_wintool post "$QE_AGENT_TITLE" 0x111 32933 || qe_fail "could not choose Exit"
code=$(qe_wait_exit agent 20) || qe_fail "the program did not end on Exit"
qe_wait_log agent "[QeUI] <-- CHideDlg::OnDestroy" 1
echo "PASS"
