// A connection the site survey page is putting together for the network
// the user chose: the network, what the page worked out about it, the
// answers of the hidden-SSID prompt and the security editor, and the
// profile record it hands to the agent.
#pragma once

#include <cstdint>
#include <vector>

#include "driver/records/information_elements.h"
#include "driver/records/profile.h"
#include "driver/records/scan_list.h"
#include "driver/records/ssid.h"

// What the security editor answers for a network: its authentication and
// encryption choices (menu indexes), whether its 802.1X box is checked,
// and the keys, certificates and 802.1X settings in the fields of a
// profile record.
struct SecurityAnswer {
  int authentication = 0;
  int encryption = 0;
  bool use8021X = false;
  WLANPROFILE fields{};
};

struct PendingConnection {
  // A copy of the chosen network's entry and its parsed elements.
  std::vector<std::uint8_t> entry;
  PARSED_IE parsed{};
  bool needsSecurity = false;
  int securityClass = 0;
  std::uint32_t infrastructureMode = 1;
  bool hidden = false;
  // The SSID typed for a hidden network.
  QN_802_11_SSID hiddenSsid{};
  // The encryption the security editor starts with: a position of the
  // security page's encryption menu.
  int cipher = 0;
  SecurityAnswer answer;
  // The authentication and encryption the record will carry.
  std::int32_t authentication = 0;
  std::int32_t encryption = 1;
  WLANPROFILE profile{};
  std::int32_t actionType = 0;

  const BSS_ENTRY& Entry() const { return *reinterpret_cast<const BSS_ENTRY*>(entry.data()); }
};
