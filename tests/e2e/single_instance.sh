#!/usr/bin/env bash
# A second start ends at once, with no window of its own, and hands over to
# the running instance, which opens its configuration window.
source "$QE_SOURCE_DIR/tests/e2e/common.sh"
qe_e2e_begin "$1" "$2"
qe_set_debug_mode 1

qe_start first -S
qe_wintool wait "$QE_AGENT_TITLE" 60000 || qe_fail "the agent window did not appear"
qe_wait_log first "[QeUI] <-- CHideDlg::OnInitDialog()" 20
if qe_wintool wait "$QE_WINDOW_TITLE" 0; then qe_fail "-S opened the configuration window"; fi
# The launch needs the adapter seen by the agent's device check, which runs
# on its periodic tick.
qe_wait_log first "[QeUI] ProcDetectHardwareRadioOnOff() - HW Radio State" 20
sleep 2

qe_start second
code=$(qe_wait_exit second 20) || qe_fail "the second start did not end"
[ "$code" = 0 ] || qe_fail "the second start ended with $code"
if grep -qF "OnInitDialog" "$QE_WORK/second.log"; then qe_fail "the second start ran an agent"; fi
qe_wait_log first "[QeUI] --> CHideDlg::OnTrayLaunch" 20
qe_wintool wait "$QE_WINDOW_TITLE" 20000 || qe_fail "the second start did not open the window"

qe_wintool post "$QE_AGENT_TITLE" 0x111 32933 || qe_fail "could not post Exit"
code=$(qe_wait_exit first 20) || qe_fail "the agent did not end on Exit"
qe_wait_log first "[QeUI] <-- CHideDlg::OnDestroy" 1
echo "PASS"
