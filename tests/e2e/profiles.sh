#!/usr/bin/env bash
# A profile added, edited and activated on the profile page of the default
# world, as a user does it, saved in build/screenshots/:
#   profiles.png               the profile page with the office profile active;
#   profile-editor-new.png     the editor of a new profile for the open network
#                              "Guest WiFi", its name and SSID typed;
#   profile-editor-edit.png    the editor on that profile, renamed and set to
#                              power saving;
#   profile-activated.png      the page once the agent connected the profile.
source "$QE_SOURCE_DIR/tests/e2e/common.sh"
qe_e2e_begin "$1" "$2"
qe_set_debug_mode 1
sed -i "s/^Button Sequence *=.*/Button Sequence = 1,0,2,3,9,10/" "$QE_DIST/QeUI.ini"
store="$QE_DIST/DaZEDUD State/profiles.store"

# Controls of the profile page and of the editor's system configuration tab.
list=1040 add=112 edit=1042 activate=1044 shown_name=1031 shown_power_save=1062
# The link status view's first line: the SSID, "<-->" and the BSSID.
link_status=1212
name=1245 ssid=1386 psm=1388 ok=1331
VK_END=0x23 VK_HOME=0x24

# wait_count TEXT N SECONDS: waits until N lines of the log hold TEXT.
wait_count() {
  local text="$1" count="$2" seconds="$3" i
  for i in $(seq 1 $((seconds * 10))); do
    if [ "$(grep -cF -- "$text" "$QE_WORK/utility.log" 2>/dev/null)" -ge "$count" ]; then
      return 0
    fi
    sleep 0.1
  done
  echo "FAIL: fewer than $count lines \"$text\" in the log" >&2
  return 1
}

# shown_text ID: the text of the shown control ID of the window.
shown_text() {
  qe_wintool text "$QE_WINDOW_TITLE" "$1" | tr -d '\r'
}

# wait_text ID PATTERN: waits up to 10 seconds until the text of control ID matches PATTERN
# (a shell pattern: a text without * or ? matches only itself).
wait_text() {
  local i
  for i in $(seq 1 20); do
    if [[ "$(shown_text "$1")" == $2 ]]; then return 0; fi
    sleep 0.5
  done
  echo "FAIL: control $1 shows \"$(shown_text "$1")\", not \"$2\"" >&2
  return 1
}

# select_last_row: Home, then End in the list: the last row becomes selected afresh, which
# shows its details, wherever the selection was.
select_last_row() {
  qe_wintool key "$QE_WINDOW_TITLE" "$list" "$VK_HOME" || qe_fail "no profile list"
  qe_wintool key "$QE_WINDOW_TITLE" "$list" "$VK_END" || qe_fail "no profile list"
}

connected="[QeUI] --> CHideDlg::OnNdisStatusMediaConnectMessage"
# The editor's OK has stored the profile and the page has read the store again.
ok_done="[QeUI] <-- CProfileEditorDlg::OnOK"
qe_start utility
qe_wintool wait "$QE_WINDOW_TITLE" 60000 || qe_fail "the configuration window did not open"
qe_wait_log utility "$connected" 60 || qe_fail "the agent did not connect the office network"

qe_wintool click "$QE_WINDOW_TITLE" 104 || qe_fail "no Profile button"
qe_wintool shown "$QE_WINDOW_TITLE" "$list" 10000 || qe_fail "the profile page did not show"
# A click on the first row shows its details.
qe_wintool dblclick "$QE_WINDOW_TITLE" "$list" 60 30 || qe_fail "no profile list"
wait_text "$shown_name" "Qentra-Office" || qe_fail "the office profile is not listed"
sleep 1
qe_shot profiles

# Add: a new profile for the open network in range.
qe_wintool click "$QE_WINDOW_TITLE" "$add" || qe_fail "no Add button"
qe_wait_log utility "Msg:MSG_SHOW_PROFILEEDITOR wParam: 4" 10 || qe_fail "no editor for Add"
qe_wintool shown "$QE_WINDOW_TITLE" "$name" 10000 || qe_fail "the editor shows no name"
qe_wintool type "$QE_WINDOW_TITLE" "$name" "Lobby" || qe_fail "could not type the name"
qe_wintool type "$QE_WINDOW_TITLE" "$ssid" "Guest WiFi" || qe_fail "could not type the SSID"
sleep 1
qe_shot profile-editor-new
qe_wintool click "$QE_WINDOW_TITLE" "$ok" || qe_fail "no OK button"
qe_wait_log utility "call QEWL_WriteProfile(Lobby)" 10 || qe_fail "the new profile was not stored"
wait_count "$ok_done" 1 10 || qe_fail "OK did not end"
select_last_row
wait_text "$shown_name" "Lobby" || qe_fail "the new profile is not the last row"
grep -qaF "Guest WiFi" "$store" || qe_fail "the store holds no profile for Guest WiFi"

# Edit: renamed, and power saving instead of constant awake.
qe_wintool click "$QE_WINDOW_TITLE" "$edit" || qe_fail "no Edit button"
qe_wait_log utility "Msg:MSG_SHOW_PROFILEEDITOR wParam: 5" 10 || qe_fail "no editor for Edit"
qe_wintool shown "$QE_WINDOW_TITLE" "$name" 10000 || qe_fail "the editor shows no name"
wait_text "$name" "Lobby" || qe_fail "the editor is not on the new profile"
qe_wintool type "$QE_WINDOW_TITLE" "$name" "Lobby-PSM" || qe_fail "could not type the name"
qe_wintool click "$QE_WINDOW_TITLE" "$psm" || qe_fail "no PSM radio"
sleep 1
qe_shot profile-editor-edit
qe_wintool click "$QE_WINDOW_TITLE" "$ok" || qe_fail "no OK button"
wait_count "call QEWL_WriteProfile(Lobby)" 2 10 || qe_fail "the edited profile was not stored"
wait_count "$ok_done" 2 10 || qe_fail "OK did not end"
select_last_row
wait_text "$shown_name" "Lobby-PSM" || qe_fail "the profile was not renamed"
wait_text "$shown_power_save" "PSM (Power Saving Mode)" || qe_fail "the profile does not save power"

# Activate: the agent connects the open network.
qe_wintool click "$QE_WINDOW_TITLE" "$activate" || qe_fail "no Activate button"
qe_wait_log utility "SSID = Guest WiFi" 10 || qe_fail "the agent was not given the profile"
wait_count "$connected" 2 30 || qe_fail "the agent did not connect"
wait_text "$link_status" "*<--> 0A-1A-2B-00-00-03*" || qe_fail "the link is not to Guest WiFi"
# The store file begins with the active profile's name.
grep -qaF "Lobby-PSM" <(head -c 52 "$store") || qe_fail "the store's active profile is other"
# The page marks the active profile on its next 3-second tick.
sleep 4
qe_shot profile-activated

qe_wintool post "$QE_AGENT_TITLE" 0x111 32933 || qe_fail "could not choose Exit"
qe_wait_exit utility 20 >/dev/null || qe_fail "the program did not end on Exit"
echo "PASS"
