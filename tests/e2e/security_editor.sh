#!/usr/bin/env bash
# Connecting from the site survey to a network protected by a pre-shared key, as a user would:
# select it, Connect, type the key into the security editor, OK. Saved in build/screenshots/:
#   security-editor.png   the security editor with the key typed;
#   survey-connected.png  the survey and the link status once the network is connected.
source "$QE_SOURCE_DIR/tests/e2e/common.sh"
qe_e2e_begin "$1" "$2"
qe_set_debug_mode 1
sed -i "s/^Button Sequence *=.*/Button Sequence = 1,0,2,3,9,10/" "$QE_DIST/QeUI.ini"

# The machine and adapter of the every-security scenario with its WPA2-PSK home network alone,
# so that the network is the list's first row.
every="$QE_SOURCE_DIR/dazedud/scenarios/every-security.scenario"
scenario="$QE_WORK/wpa2-home.scenario"
{
  awk '/^\[network\]/ { exit } { print }' "$every"
  awk -v RS= '/\nssid = WPA2-Home\n/ { print }' "$every"
} >"$scenario"
grep -q "^passphrase = \"password\"" "$scenario" || qe_fail "no WPA2-Home network in $every"
DAZEDUD_SCENARIO="$(winepath -w "$scenario")"
export DAZEDUD_SCENARIO

qe_start utility
qe_wintool wait "$QE_WINDOW_TITLE" 60000 || qe_fail "the configuration window did not open"
qe_wait_log utility "Scan complete in site survey page, BSSID count = 1" 60 ||
  qe_fail "the survey did not list the network"

# The first row, then Connect: the security editor asks for the key.
qe_wintool press "$QE_WINDOW_TITLE" 1023 60 30 || qe_fail "no network list"
qe_wintool click "$QE_WINDOW_TITLE" 1026 || qe_fail "no Connect button"
qe_wait_log utility "[QeUI] Msg:MSG_SHOW_SECURITYEDITOR wParam: 2, lParam: 1" 10 ||
  qe_fail "Connect did not open the security editor"
qe_wintool type "$QE_WINDOW_TITLE" 1245 "password" || qe_fail "no pre-shared key field"
sleep 1
qe_shot security-editor

qe_wintool click "$QE_WINDOW_TITLE" 1331 || qe_fail "no OK button"
qe_wait_log utility "[QeUI] Msg:MSG_SHOW_SECURITYEDITOR wParam: 0, lParam: 2" 10 ||
  qe_fail "the security editor did not take the key"
qe_wait_log utility "[QeUI] --> CHideDlg::OnNdisStatusMediaConnectMessage" 60 ||
  qe_fail "the network was not connected"
# The survey marks the connected row and the link status reads the link on their next ticks.
sleep 5
qe_shot survey-connected

qe_wintool post "$QE_AGENT_TITLE" 0x111 32933 || qe_fail "could not choose Exit"
qe_wait_exit utility 20 >/dev/null || qe_fail "the program did not end on Exit"
echo "PASS"
