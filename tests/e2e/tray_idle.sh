#!/usr/bin/env bash
# The agent's tray icon shows, and while its state stays the same the agent
# leaves the shell alone: its tick sets the same icon and tip again and
# again, and none of these reaches the shell.
source "$QE_SOURCE_DIR/tests/e2e/common.sh"
qe_e2e_begin "$1" "$2"
qe_set_debug_mode 1
trace="$QE_WORK/systray.trace"
calls() { grep -c "Shell_NotifyIconW dwMessage" "$trace" || true; }

(
  cd "$QE_DIST"
  WINEDEBUG=-all,+systray,+debugstr exec wine QeUI.exe -S >/dev/null 2>"$trace"
) &
qe_wintool wait "$QE_AGENT_TITLE" 60000 || qe_fail "the agent window did not appear"
for i in $(seq 1 100); do
  qe_wintool tray "$QE_AGENT_TITLE" 222 && break
  sleep 0.2
done
qe_wintool tray "$QE_AGENT_TITLE" 222 || qe_fail "the shell shows no icon of the agent"

# The icon follows the link until the simulated adapter has connected;
# then nothing changes.
for i in $(seq 1 200); do
  grep -qF "[QeUI] >>QS_CBS_PORT_SECURED<<" "$trace" && break
  sleep 0.1
done
grep -qF "[QeUI] >>QS_CBS_PORT_SECURED<<" "$trace" || qe_fail "the adapter did not connect"
sleep 2
before=$(calls)
[ "$before" -ge 1 ] || qe_fail "no tray call traced"
sleep 5
after=$(calls)
[ "$after" = "$before" ] || qe_fail "$((after - before)) tray calls in 5 quiet seconds"
qe_wintool tray "$QE_AGENT_TITLE" 222 || qe_fail "the icon went away"

qe_wintool post "$QE_AGENT_TITLE" 0x111 32933 || qe_fail "could not choose Exit"
qe_wintool gone "$QE_AGENT_TITLE" 20000 || qe_fail "the program did not end on Exit"
echo "PASS"
