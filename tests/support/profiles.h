// Profile records for the networks of the library's default scenario, as
// the profile editor would store them.
#pragma once

#include <cstring>
#include <string_view>

#include "driver/profile_values.h"
#include "driver/records/profile.h"

namespace qe::test {

template <std::size_t N>
void PutText(char (&field)[N], std::string_view text) {
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), text.size() < N ? text.size() : N - 1);
}

// A profile that joins `ssid` without security.
inline WLANPROFILE OpenProfile(std::string_view name, std::string_view ssid) {
  WLANPROFILE p{};
  PutText(p.strProfileName, name);
  p.nProfileID = 1;
  p.SSID.SsidLength = static_cast<std::uint32_t>(ssid.size());
  std::memcpy(p.SSID.Ssid, ssid.data(), ssid.size());
  p.enumNetworkType = kNetworkInfrastructure;
  p.enumPreamType = kPreambleAutomatic;
  p.enumAuthenMode = kAuthOpenSystem;
  p.enumEncryStatus = kEncryNone;
  p.wepDefaultKey = 1;
  return p;
}

// Static WEP with an ASCII key at an index (1-4), open or shared.
inline WLANPROFILE WepProfile(std::string_view name, std::string_view ssid, std::string_view key,
                              int index, bool shared) {
  WLANPROFILE p = OpenProfile(name, ssid);
  p.enumAuthenMode = shared ? kAuthSharedKey : kAuthOpenSystem;
  p.enumEncryStatus = kEncryWep;
  p.wepDefaultKey = index;
  char(*const keys[])[64] = {&p.WEPKey1, &p.WEPKey2, &p.WEPKey3, &p.WEPKey4};
  std::int32_t* const types[] = {&p.WEPKey1Type, &p.WEPKey2Type, &p.WEPKey3Type, &p.WEPKey4Type};
  const bool hex = key.size() == 10 || key.size() == 26 || key.size() == 32;
  PutText(*keys[index - 1], key);
  *types[index - 1] = hex ? 0 : 1;
  return p;
}

// WPA2 personal with AES and a pass phrase.
inline WLANPROFILE Wpa2PskProfile(std::string_view name, std::string_view ssid,
                                  std::string_view passphrase) {
  WLANPROFILE p = OpenProfile(name, ssid);
  p.enumAuthenMode = kAuthWpa2Psk;
  p.enumEncryStatus = kEncryAes;
  std::memcpy(p.chPskKey, passphrase.data(), passphrase.size());
  p.nPskKeyLen = static_cast<std::int32_t>(passphrase.size());
  p.nPskKeyType = 1;
  return p;
}

// WPA2 enterprise with PEAP and MS-CHAP v2, the password stored.
inline WLANPROFILE PeapProfile(std::string_view name, std::string_view ssid,
                               std::string_view identity, std::string_view password) {
  WLANPROFILE p = OpenProfile(name, ssid);
  p.enumAuthenMode = kAuthWpa2;
  p.enumEncryStatus = kEncryAes;
  p.b8021X = 1;
  p.enumAuthenProtocol = kEapPeap;
  p.enumTunnel = kInnerMsChapV2;
  p.nPasswordMode = 1;
  PutText(p.chID, identity);
  PutText(p.chPassword, password);
  return p;
}

}  // namespace qe::test
