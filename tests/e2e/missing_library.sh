#!/usr/bin/env bash
# Without the driver library the program shows the "Load dll fail" box with
# the library's path and ends when it is answered.
source "$QE_SOURCE_DIR/tests/e2e/common.sh"
qe_e2e_begin "$1" "$2"
rm "$QE_DIST/DaZEDUD.dll"

qe_start first
qe_wintool wait "Load dll fail" 60000 || qe_fail "no \"Load dll fail\" box"
text=$(qe_wintool text "Load dll fail" 65535 | tr -d '\r')
case "$text" in
  *\\DaZEDUD.dll) ;;
  *) qe_fail "the box shows \"$text\", not the library's path" ;;
esac
qe_wintool post "Load dll fail" 0x111 1 || qe_fail "could not answer the box"
code=$(qe_wait_exit first 20) || qe_fail "the program did not end"
echo "PASS (exit code $code)"
