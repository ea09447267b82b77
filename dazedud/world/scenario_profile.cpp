// The [profile] section: a connection profile the library's profile store
// starts with while the state folder holds no profile store yet, as the
// program's profile editor would have written it (infrastructure, by SSID).
#include <cstring>

#include "dazedud/stores/profile_store.h"
#include "dazedud/world/scenario_keys.h"

namespace dz::scenario {
namespace {

// Profile codes: authentication 0 open, 4 WPA-PSK, 7 WPA2-PSK; encryption
// 1 none, 4 TKIP, 6 AES.
struct Security {
  // The profile's authentication and encryption codes for one security word.
  const char* name;
  std::int32_t authentication, encryption;
};
// For example, "wpa2-psk" sets authentication 7 and encryption 6.
constexpr Security kSecurities[] = {{"open", 0, 1}, {"wpa-psk", 4, 4}, {"wpa2-psk", 7, 6}};

// The match is exact and case-sensitive; an unknown word leaves p unchanged and fails the entry.
bool ReadSecurity(const std::string& v, WLANPROFILE& p) {
  for (const Security& security : kSecurities) {
    if (v == security.name) {
      p.enumAuthenMode = security.authentication;
      p.enumEncryStatus = security.encryption;
      return true;
    }
  }
  return false;
}

// Only records the code; the section reader applies it after all entries, so it overrides the
// encryption from security in any entry order.
bool ReadCipher(const std::string& v, std::int32_t& encryption) {
  if (v == "tkip") {
    encryption = 4;
  } else if (v == "aes" || v == "ccmp") {
    encryption = 6;
  } else {
    return false;
  }
  return true;
}

// A pass phrase of 8-63 characters or 64 hexadecimal digits.
bool ReadKey(const std::string& v, WLANPROFILE& p) {
  // A 64-character value is hex only if every character is a hex digit; otherwise it must be 8-63
  // long, so 64 non-hex characters fail.
  const bool hex = v.size() == 64 && v.find_first_not_of("0123456789abcdefABCDEF") == v.npos;
  if (!hex && (v.size() < 8 || v.size() > 63)) return false;
  // Zeroing first clears bytes left by a longer passphrase entry earlier in the same section.
  std::memset(p.chPskKey, 0, sizeof p.chPskKey);
  std::memcpy(p.chPskKey, v.data(), v.size());
  p.nPskKeyLen = static_cast<std::int32_t>(v.size());
  p.nPskKeyType = hex ? 0 : 1;
  return true;
}

}  // namespace

bool ReadProfileSection(const ScenarioSection& section, StartingProfile& profile,
                        std::string& error) {
  // The defaults make an open, unencrypted profile; each entry below overwrites fields of p as it
  // is applied.
  WLANPROFILE p{};
  p.enumNetworkType = 1;
  p.enumPreamType = 2;
  p.lRtsThre = 2347;
  p.lFragThre = 2346;
  p.enumAuthenMode = 0;
  p.enumEncryStatus = 1;
  p.wepDefaultKey = 1;
  std::string name, ssid;
  bool ssidGiven = false, active = false, cipherGiven = false;
  std::int32_t cipher = 0;
  const KeyTable keys = {
      {"name", [&](const std::string& v) { return ReadText(v, name, kMaxProfileNameLength + 1); }},
      {"ssid", [&](const std::string& v) { return ssidGiven = ReadText(v, ssid, 33); }},
      {"number", [&](const std::string& v) { return ReadNumber(v, p.nProfileID, 1, 999); }},
      {"security", [&](const std::string& v) { return ReadSecurity(v, p); }},
      {"cipher", [&](const std::string& v) { return cipherGiven = ReadCipher(v, cipher); }},
      {"passphrase", [&](const std::string& v) { return ReadKey(v, p); }},
      {"active", [&](const std::string& v) { return ReadBool(v, active); }},
  };
  if (!ApplyEntries(section, keys, error)) return false;
  const bool personal = p.enumAuthenMode != 0;
  std::string problem;
  if (name.empty() || name.find('\0') != name.npos) {
    problem = "a [profile] needs a name";
  } else if (personal != (p.nPskKeyLen > 0)) {
    problem = personal ? "a wpa-psk or wpa2-psk profile needs a passphrase"
                       : "an open profile has no passphrase";
  } else if (cipherGiven && !personal) {
    problem = "cipher needs a wpa-psk or wpa2-psk security";
  }
  if (!problem.empty()) {
    error = LineError(section.line, problem);
    return false;
  }
  if (cipherGiven) p.enumEncryStatus = cipher;
  // Without an ssid entry the name is the SSID; for example, name "Home" gives SSID "Home" with
  // length 4.
  if (!ssidGiven) ssid = name;
  std::memcpy(p.strProfileName, name.data(), name.size());
  p.SSID.SsidLength = static_cast<std::uint32_t>(ssid.size());
  std::memcpy(p.SSID.Ssid, ssid.data(), ssid.size());
  profile = {p, active};
  return true;
}

}  // namespace dz::scenario
