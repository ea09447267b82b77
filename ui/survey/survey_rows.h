// The rules of the site survey list, apart from the page: what a row of the
// list holds for one network, the order of the networks and the security
// class that decides whether the adapter can join one.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "driver/records/information_elements.h"
#include "driver/scan_table.h"

// One network of the list, with a copy of its own entry of the scan list.
struct SurveyRow {
  // The placeholder row shown while a scan starts: only its text, in the
  // SSID column.
  bool placeholder = false;
  bool connected = false;
  std::uint32_t infrastructureMode = 0;
  // The SSID bytes, never more than SsidLength nor 32.
  std::string ssid;
  std::uint32_t typeInUse = 0;
  // "%u" of the channel; empty when the frequency is no channel.
  std::string channel;
  bool secured = false;
  bool wps = false;
  bool ht = false;
  // dBm, within -100 to 100.
  std::int32_t rssi = 0;
  // An OFDM 2.4 GHz network that asks for OFDM basic rates: no b icon.
  bool gOnly = false;
  // 1 WAPI-PSK, 2 WAPI certificate, 0 neither.
  int wapiClass = 0;
  std::vector<std::uint8_t> entry;

  const BSS_ENTRY& Entry() const { return *reinterpret_cast<const BSS_ENTRY*>(entry.data()); }
};

// The row of a well-formed entry and its parsed information elements.
SurveyRow MakeSurveyRow(const ScanEntry& entry, const PARSED_IE& parsed);
// The placeholder row with `text`.
SurveyRow MakePlaceholderRow(const std::string& text);

// An RSSI outside -100 to 100 taken to the nearer end of that range.
std::int32_t ClampRssi(std::int32_t rssi);

// The security class of the key management advertised: 1 WPA, 2 WPA-PSK,
// 3 WPA-NONE, 4 WPA2, 5 WPA2-PSK, 6 WAPI-PSK, 7 WAPI certificate, else 0.
int SecurityClass(std::uint32_t authSuites);
// CCKM on a newer system counts as a class of its own.
constexpr int kSecurityClassCckm = 8;

// The encryption a new profile for the network starts with, as a position
// of the security page's encryption menu: TKIP or SMS4 when that is the
// only cipher advertised, AES otherwise.
int CipherPosition(std::uint32_t cipherSuites);

enum class SurveySort { Ssid = 0, Channel = 1, Signal = 2 };

// Orders the table's entries by `sort` and writes them back in that order:
// SSIDs ascending without regard to case, channels ascending, signals
// strongest first; equal keys keep their table order. Only the first 256
// well-formed entries take part; the others leave the table.
void SortScanTable(std::span<std::uint8_t> table, SurveySort sort);
