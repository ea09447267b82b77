#!/usr/bin/env bash
# A world made up for this run only: the program, opened on its site survey
# page, reads every network the scenario puts in range (the debug log's
# "BSSID n = xx:xx:..." lines name each one).
source "$QE_SOURCE_DIR/tests/e2e/common.sh"
qe_e2e_begin "$1" "$2"
qe_set_debug_mode 1
sed -i "s/^Button Sequence *=.*/Button Sequence = 1,0,2,3,9,10/" "$QE_DIST/QeUI.ini"

seed="${QE_SCENARIO_SEED:-$(date +%s)}"
echo "scenario seed: $seed (QE_SCENARIO_SEED=$seed repeats it)"
RANDOM=$seed
scenario="$QE_WORK/unseen.scenario"
securities=(open wep wpa-psk wpa2-psk wpa-wpa2-psk wpa2-enterprise cckm wapi-psk)
# Channels the card hears: 1-13 and the 5 GHz channels 36-64 and 100-140.
channels=(1 2 3 4 5 6 7 8 9 10 11 12 13 36 40 44 48 52 60 100 116 140)
count=$((5 + RANDOM % 20))
{
  printf '[machine]\nos = 10\nadmin = yes\n[adapter]\nname = Unseen Card\nsupports_11a = yes\n'
  printf 'supports_11n = yes\nwireless_mode = 5\ncountry_region_24 = 1\ncountry_region_5 = 1\n'
  for i in $(seq 1 "$count"); do
    security=${securities[RANDOM % ${#securities[@]}]}
    printf '\n[network]\nbssid = 0E:%02X:%02X:%02X:%02X:%02X\n' $((RANDOM % 256)) \
      $((RANDOM % 256)) $((RANDOM % 256)) $((RANDOM % 256)) "$i"
    printf 'ssid = "Unseen %d-%d"\nchannel = %d\nrssi = -%d\nsecurity = %s\n' \
      "$i" $((RANDOM % 1000)) "${channels[RANDOM % ${#channels[@]}]}" $((35 + RANDOM % 55)) \
      "$security"
    case "$security" in
      wep) echo 'wep_key = "12345"' ;;
      *-psk) echo "passphrase = \"unseen-pass-$i\"" ;;
    esac
  done
} >"$scenario"
expected="$(grep '^bssid' "$scenario" | sed 's/^bssid = //')"

DAZEDUD_SCENARIO="$(winepath -w "$scenario")"
export DAZEDUD_SCENARIO
qe_start utility
qe_wintool wait "$QE_WINDOW_TITLE" 60000 || qe_fail "the configuration window did not open"
missing=""
for i in $(seq 1 300); do
  missing=""
  for bssid in $expected; do
    grep -qF "Scan complete in site survey page, BSSID" "$QE_WORK/utility.log" 2>/dev/null &&
      grep -qi "BSSID [0-9]* = $bssid" "$QE_WORK/utility.log" || missing="$missing $bssid"
  done
  [ -z "$missing" ] && break
  sleep 0.2
done
if [ -n "$missing" ]; then
  echo "scenario:" >&2
  sed 's/^/    /' "$scenario" >&2
  grep "BSSID" "$QE_WORK/utility.log" | sed 's/^/    /' >&2 || true
  qe_fail "the survey did not list:$missing"
fi
echo "the survey listed all $count networks"
qe_wintool post "$QE_AGENT_TITLE" 0x111 32933 || qe_fail "could not choose Exit"
qe_wait_exit utility 20 >/dev/null || qe_fail "the program did not end on Exit"
echo "PASS"
