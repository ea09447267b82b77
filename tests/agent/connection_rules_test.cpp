/*
 * Table tests of two decisions from connection_rules. MayRunQueue decides whether the agent may
 * take the next queued action, given the action's profile and whether a run is under way or a
 * prompt is shown. RetryNeeded decides whether a link status differs enough from what a profile
 * asks for that a reconnect is needed. Helpers build minimal records, so each case changes only a
 * few inputs against a baseline.
 */
#include "agent/connection_rules.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "driver/profile_values.h"

namespace {

// One dummy profile with a one-byte SSID length serves as the payload for every action type in
// these cases.
ACTION_DATA Action(std::int32_t type) {
  ACTION_DATA action;
  WLANPROFILE profile{};
  profile.SSID.SsidLength = 1;
  ACTION_DATA::Make(type, &profile, action);
  return action;
}

TEST(ConnectionRulesTest, TheQueueRunsUnlessSomethingIsUnderWayOrWaitsForTheUser) {
  // The two profiles differ only in nPasswordMode: 0 for `prompted` and 1 for `saved`. Both use
  // the GTC inner tunnel.
  WLANPROFILE prompted{};
  prompted.enumTunnel = kInnerGtc;
  prompted.nPasswordMode = 0;
  WLANPROFILE saved = prompted;
  saved.nPasswordMode = 1;
  struct Case {
    std::vector<std::int32_t> queue;
    const WLANPROFILE* actionProfile;
    bool runUnderWay;
    bool promptShown;
    bool mayRun;
  };
  // From the rows: an empty queue never runs. A lone profile action runs even with the prompted
  // profile, but profile-then-scan with it does not. The saved profile, or a scan or SSID action
  // first, lets the same queue run. A run under way or a shown prompt blocks the queue.
  const Case cases[] = {
      {{}, &saved, false, false, false},
      {{actionTypeBssidListScan}, &saved, false, false, true},
      {{actionTypeProfile}, &prompted, false, false, true},
      // A scan left first by a cancelled prompt blocks nothing.
      {{actionTypeBssidListScan, actionTypeProfile}, &saved, false, false, true},
      {{actionTypeProfile, actionTypeBssidListScan}, &prompted, false, false, false},
      {{actionTypeProfile, actionTypeBssidListScan}, &saved, false, false, true},
      {{actionTypeSSID, actionTypeBssidListScan}, &prompted, false, false, true},
      {{actionTypeProfile}, &saved, true, false, false},
      {{actionTypeProfile}, &saved, false, true, false},
  };
  for (const Case& each : cases) {
    ActionQueue queue;
    for (const std::int32_t type : each.queue) queue.Insert(Action(type));
    EXPECT_EQ(MayRunQueue(queue, *each.actionProfile, each.runUnderWay, each.promptShown),
              each.mayRun)
        << "queue of " << each.queue.size() << ", under way " << each.runUnderWay;
  }
}

// Builds the baseline link: status 3, a nonzero first BSSID byte, the given SSID and the given
// modes. The cases alter it one field at a time.
WLAN_STATUS Link(const char* ssid, std::uint32_t auth, std::uint32_t encrypt) {
  WLAN_STATUS s{};
  s.status = 3;
  s.bssid[0] = 0x0A;
  s.ssidLength = static_cast<std::uint32_t>(std::strlen(ssid));
  std::memcpy(s.ssid, ssid, s.ssidLength);
  s.authMode = auth;
  s.encrypt = encrypt;
  return s;
}

WLANPROFILE Profile(const char* ssid, std::int32_t auth, std::int32_t encrypt) {
  WLANPROFILE p{};
  p.SSID.SsidLength = static_cast<std::uint32_t>(std::strlen(ssid));
  std::memcpy(p.SSID.Ssid, ssid, p.SSID.SsidLength);
  p.enumAuthenMode = auth;
  p.enumEncryStatus = encrypt;
  return p;
}

TEST(ConnectionRulesTest, ALinkIsRetriedWhenItIsNotTheOneTheProfileAsksFor) {
  const WLANPROFILE tkip = Profile("Office", kAuthWpaPsk, kEncryTkip);
  const WLANPROFILE wep = Profile("Office", kAuthOpenSystem, kEncryWep);
  // Status 2 instead of 3 is the only difference from the matching link.
  WLAN_STATUS disconnected = Link("Office", 4, 4);
  disconnected.status = 2;
  WLAN_STATUS noBssid = Link("Office", 4, 4);
  // Link sets only the first BSSID byte, so after this every byte is zero.
  noBssid.bssid[0] = 0;
  struct Case {
    const char* name;
    WLAN_STATUS link;
    const WLANPROFILE* profile;
    bool wpaCapable;
    bool retry;
  };
  // With the TKIP profile, encrypt values 5, 6 and 7 count as a match and 1 does not. The WEP
  // profile never looks at encrypt. A false wpaCapable stops the retry even for a disconnected
  // link.
  const Case cases[] = {
      {"the same link", Link("Office", 4, 4), &tkip, true, false},
      {"supplicant released", disconnected, &tkip, false, false},
      {"disconnected", disconnected, &tkip, true, true},
      {"no BSSID", noBssid, &tkip, true, true},
      {"another SSID", Link("Lobby", 4, 4), &tkip, true, true},
      {"another authentication", Link("Office", 7, 4), &tkip, true, true},
      {"TKIP key absent", Link("Office", 4, 5), &tkip, true, false},
      {"TKIP profile on AES", Link("Office", 4, 6), &tkip, true, false},
      {"TKIP profile on AES, key absent", Link("Office", 4, 7), &tkip, true, false},
      {"TKIP profile without encryption", Link("Office", 4, 1), &tkip, true, true},
      // Only no-encryption, TKIP and AES profiles look at the encryption.
      {"WEP profile on TKIP", Link("Office", 0, 4), &wep, true, false},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(RetryNeeded(each.link, *each.profile, each.wpaCapable), each.retry) << each.name;
  }
}

}  // namespace
