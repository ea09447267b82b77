#!/usr/bin/env bash
# The default world as a user first sees it, saved in build/screenshots/:
#   survey.png        the site survey listing the networks in range, with
#                     the link status of the office network under it;
#   survey-detail.png the detail of the first network of the list.
source "$QE_SOURCE_DIR/tests/e2e/common.sh"
qe_e2e_begin "$1" "$2"
qe_set_debug_mode 1
sed -i "s/^Button Sequence *=.*/Button Sequence = 1,0,2,3,9,10/" "$QE_DIST/QeUI.ini"

qe_start utility
qe_wintool wait "$QE_WINDOW_TITLE" 60000 || qe_fail "the configuration window did not open"
qe_wait_log utility "Scan complete in site survey page, BSSID count" 60 ||
  qe_fail "the survey read no scan list"
qe_wait_log utility "[QeUI] --> CHideDlg::OnNdisStatusMediaConnectMessage" 60 ||
  qe_fail "the agent did not connect the office network"
grep "Scan complete in site survey page, BSSID [0-9]* =" "$QE_WORK/utility.log" | head -3

# The lower frame with the link status (more/less), two refreshes later.
qe_wintool click "$QE_WINDOW_TITLE" 1012 || qe_fail "no more/less button"
sleep 5
qe_shot survey

# A double click on the first row opens its detail.
qe_wintool dblclick "$QE_WINDOW_TITLE" 1023 60 30 || qe_fail "no network list"
qe_wait_log utility "[QeUI] Msg:MSG_SHOW_WPSINFO wParam: 2" 10 || qe_fail "no detail shown"
sleep 1
qe_shot survey-detail

qe_wintool post "$QE_AGENT_TITLE" 0x111 32933 || qe_fail "could not choose Exit"
qe_wait_exit utility 20 >/dev/null || qe_fail "the program did not end on Exit"
echo "PASS"
