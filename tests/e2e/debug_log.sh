#!/usr/bin/env bash
# With DebugMode=1 the debug log shows the library loaded and the agent
# re-reading DebugMode every 8 seconds.
source "$QE_SOURCE_DIR/tests/e2e/common.sh"
qe_e2e_begin "$1" "$2"
qe_set_debug_mode 1

qe_start first
qe_wait_log first "[QeUI] Load dll Success: " 60
qe_wait_log first "[QeUI] Set DAZEDUD.nDebugMode as 1" 20
qe_wintool post "Qentra Utility" 0x111 32933 || qe_fail "could not post Exit"
qe_wait_exit first 20 >/dev/null || qe_fail "the agent did not end on Exit"
echo "PASS"
