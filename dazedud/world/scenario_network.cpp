// The keys of a scenario's [network] sections.
#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <utility>

#include "dazedud/world/channels.h"
#include "dazedud/world/network_description.h"
#include "dazedud/world/scenario_keys.h"

namespace dz {

// Every kind except open counts as needing privacy, WEP included.
bool RequiresPrivacy(Security security) { return security != Security::kOpen; }

bool UsesIeee8021x(const NetworkDescription& network) {
  // This is true for the enterprise WPA kinds and CCKM. It is true for WEP only when wep_auth is
  // 802.1x.
  switch (network.security) {
    case Security::kWpaEnterprise:
    case Security::kWpa2Enterprise:
    case Security::kWpaWpa2Enterprise:
    case Security::kCckm:
      return true;
    case Security::kWep:
      return network.wepAuth == WepAuth::kIeee8021x;
    default:
      return false;
  }
}

bool ParseMacAddress(const std::string& text, MacAddress& out) {
  // Six two-digit groups, each separated by ':' or '-'.
  if (text.size() != 17) return false;
  // Group i's digits sit at 3i and 3i+1, with its separator at 3i+2. Only the first five
  // separators are checked, because the 17-byte length leaves none after the last group.
  // Separators may be mixed, as in "02:1A-2B:...", and a failure may leave earlier bytes already
  // written to `out`.
  for (std::size_t i = 0; i < 6; ++i) {
    const char high = text[i * 3];
    const char low = text[i * 3 + 1];
    if (!std::isxdigit(static_cast<unsigned char>(high)) ||
        !std::isxdigit(static_cast<unsigned char>(low))) {
      return false;
    }
    if (i < 5 && text[i * 3 + 2] != ':' && text[i * 3 + 2] != '-') return false;
    // Both characters were checked as hexadecimal digits, so stoi parses them without throwing.
    out[i] = static_cast<std::uint8_t>(std::stoi(text.substr(i * 3, 2), nullptr, 16));
  }
  return true;
}

namespace scenario {
namespace {

// The names are searched in order for an exact, case-sensitive match. With no match, `out` keeps
// its value and the result is false.
template <typename T>
bool Named(const std::string& text, std::initializer_list<std::pair<const char*, T>> names,
           T& out) {
  for (const auto& [name, value] : names) {
    if (text == name) {
      out = value;
      return true;
    }
  }
  return false;
}

bool ReadSecurity(const std::string& v, Security& out) {
  return Named<Security>(v,
                         {{"open", Security::kOpen},
                          {"wep", Security::kWep},
                          {"wpa-psk", Security::kWpaPsk},
                          {"wpa2-psk", Security::kWpa2Psk},
                          {"wpa-wpa2-psk", Security::kWpaWpa2Psk},
                          {"wpa-enterprise", Security::kWpaEnterprise},
                          {"wpa2-enterprise", Security::kWpa2Enterprise},
                          {"wpa-wpa2-enterprise", Security::kWpaWpa2Enterprise},
                          {"wpa-none", Security::kWpaNone},
                          {"cckm", Security::kCckm},
                          {"wapi-psk", Security::kWapiPsk},
                          {"wapi-cert", Security::kWapiCert}},
                         out);
}

// "aes" is another name for ccmp. use-group is accepted here, but the group key refuses it
// afterwards.
bool ReadCipher(const std::string& v, Cipher& out) {
  return Named<Cipher>(v,
                       {{"wep40", Cipher::kWep40},
                        {"wep104", Cipher::kWep104},
                        {"tkip", Cipher::kTkip},
                        {"ccmp", Cipher::kCcmp},
                        {"aes", Cipher::kCcmp},
                        {"sms4", Cipher::kSms4},
                        {"use-group", Cipher::kUseGroup}},
                       out);
}

// Repeated ciphers are dropped and first-seen order is kept: "ccmp tkip ccmp" gives ccmp, tkip.
// Order matters because SettleCiphers reads the front entry.
bool ReadCiphers(const std::string& v, std::vector<Cipher>& out) {
  out.clear();
  for (const std::string& word : Words(v)) {
    Cipher cipher{};
    if (!ReadCipher(word, cipher)) return false;
    if (std::find(out.begin(), out.end(), cipher) == out.end()) out.push_back(cipher);
  }
  return !out.empty();
}

// Rates in Mbit/s; a trailing 'b' marks a basic rate: "1b 2b 5.5 11 6 9".
bool ReadRates(const std::string& v, std::vector<std::uint8_t>& out) {
  // These are the 802.11 rate codes in 500 kbit/s units: 1, 2, 5.5 and 11 Mbit/s are 2, 4, 11 and
  // 22, followed by the OFDM rates 6 to 54. A rate outside this list, such as 3 Mbit/s, is
  // refused.
  static constexpr std::uint8_t kKnown[] = {2, 4, 11, 22, 12, 18, 24, 36, 48, 72, 96, 108};
  out.clear();
  for (std::string word : Words(v)) {
    // The trailing 'b' is stripped here and becomes bit 0x80 below: "2b" gives 4 | 0x80 = 0x84.
    const bool basic = !word.empty() && word.back() == 'b';
    if (basic) word.pop_back();
    std::uint8_t units = 0;
    // 5.5 is the only fractional rate, so it is matched as text. Every other rate is read as whole
    // Mbit/s and doubled.
    if (word == "5.5") {
      units = 11;
    } else if (!ReadNumber(word, units, 1, 54)) {
      return false;
    } else {
      units = static_cast<std::uint8_t>(units * 2);
    }
    if (std::find(std::begin(kKnown), std::end(kKnown), units) == std::end(kKnown)) return false;
    out.push_back(static_cast<std::uint8_t>(units | (basic ? 0x80 : 0)));
  }
  // At least one rate and at most 16 are accepted.
  return !out.empty() && out.size() <= 16;
}

// MCS indices and ranges: "0-15 32".
bool ReadMcsSet(const std::string& v, std::array<std::uint8_t, 10>& mask) {
  // The mask holds 80 bits, with MCS m at byte m / 8, bit m % 8. Index 76 lands in byte 9, the
  // last one. "0-7" sets byte 0 to 0xFF, and "32" sets bit 0 of byte 4.
  mask.fill(0);
  const std::vector<std::string> words = Words(v);
  for (const std::string& word : words) {
    const std::size_t dash = word.find('-');
    int first = 0, last = 0;
    if (dash == std::string::npos) {
      if (!ReadNumber(word, first, 0, 76)) return false;
      last = first;
    } else if (!ReadNumber(word.substr(0, dash), first, 0, 76) ||
               !ReadNumber(word.substr(dash + 1), last, first, 76)) {
      return false;
    }
    for (int m = first; m <= last; ++m) mask[m / 8] |= static_cast<std::uint8_t>(1u << (m % 8));
  }
  // An empty value sets no bit and is refused.
  return !words.empty();
}

bool ReadConfigMethods(const std::string& v, std::uint16_t& out) {
  // A value that starts with a digit is taken as the whole bitmask, for example 392. Otherwise it
  // must be a list of method names.
  if (!v.empty() && std::isdigit(static_cast<unsigned char>(v.front()))) {
    return ReadNumber(v, out, 0, 0xFFFF);
  }
  out = 0;
  for (const std::string& word : Words(v)) {
    std::uint16_t bit = 0;
    // Some names carry more than one bit: virtual-push-button (0x0280) includes push-button
    // (0x0080), and both display variants include display (0x0008). An empty list yields 0 and is
    // accepted.
    if (!Named<std::uint16_t>(word,
                              {{"usba", 0x0001},
                               {"ethernet", 0x0002},
                               {"label", 0x0004},
                               {"display", 0x0008},
                               {"ext-nfc", 0x0010},
                               {"int-nfc", 0x0020},
                               {"nfc-interface", 0x0040},
                               {"push-button", 0x0080},
                               {"keypad", 0x0100},
                               {"virtual-push-button", 0x0280},
                               {"physical-push-button", 0x0480},
                               {"virtual-display", 0x2008},
                               {"physical-display", 0x4008}},
                              bit)) {
      return false;
    }
    out = static_cast<std::uint16_t>(out | bit);
  }
  return true;
}

bool ReadPasswordId(const std::string& v, std::uint16_t& out) {
  // The names are tried first, then a plain number from 0 to 65535.
  return Named<std::uint16_t>(v,
                              {{"pin", 0x0000},
                               {"user", 0x0001},
                               {"machine", 0x0002},
                               {"rekey", 0x0003},
                               {"push-button", 0x0004},
                               {"registrar", 0x0005}},
                              out) ||
         ReadNumber(v, out, 0, 0xFFFF);
}

// A WEP key: 10, 26 or 32 hexadecimal digits, or 5, 13 or 16 characters.
bool ReadWepKey(const std::string& v, std::vector<std::uint8_t>& out) {
  // The length decides the form. 10, 26 or 32 characters are read as hexadecimal, giving 5, 13 or
  // 16 bytes. 5, 13 or 16 characters are taken byte for byte. Any other length is refused.
  if (v.size() == 10 || v.size() == 26 || v.size() == 32) return ReadHex(v, out);
  if (v.size() != 5 && v.size() != 13 && v.size() != 16) return false;
  out.assign(v.begin(), v.end());
  return true;
}

// "a.b.c.d/prefix" with a prefix of 8 to 24 and no host bits set.
bool ReadSubnet(const std::string& v, std::array<std::uint8_t, 4>& base, std::uint8_t& prefix) {
  const std::size_t slash = v.find('/');
  // The prefix after the slash is read first; a value with no slash, or a prefix outside 8-24, is
  // refused.
  if (slash == std::string::npos || !ReadNumber(v.substr(slash + 1), prefix, 8, 24)) return false;
  std::uint32_t address = 0;
  std::size_t start = 0;
  for (int part = 0; part < 4; ++part) {
    // The first three octets end at a dot and the last one ends at the slash. A dot found only
    // past the slash means too few octets, as in "10.20.1/24".
    const std::size_t end = part < 3 ? v.find('.', start) : slash;
    if (end == std::string::npos || end > slash) return false;
    std::uint32_t octet = 0;
    if (!ReadNumber(v.substr(start, end - start), octet, 0, 255)) return false;
    // The octets are packed big-endian into one 32-bit value for the host-bit test.
    address = address << 8 | octet;
    base[static_cast<std::size_t>(part)] = static_cast<std::uint8_t>(octet);
    start = end + 1;
  }
  return (address & ((1u << (32 - prefix)) - 1)) == 0;
}

bool ReadRfBands(const std::string& v, std::uint8_t& out) {
  // "2.4" sets bit 1 and "5" sets bit 2, so the result is 1, 2 or 3. An empty list is refused.
  out = 0;
  for (const std::string& word : Words(v)) {
    if (word == "2.4") {
      out |= 1;
    } else if (word == "5") {
      out |= 2;
    } else {
      return false;
    }
  }
  return out != 0;
}

// What the keys leave to be settled once the whole section is read.
struct Given {
  // "Key" flags record that any key of the group was accepted. "Switch" flags record an explicit
  // wps or ht key, and "On" holds its value. The other flags mark keys whose absence lets Finish
  // fill in a default.
  bool wpsKey = false, wpsSwitch = false, wpsOn = false;
  bool htKey = false, htSwitch = false, htOn = false;
  bool widthGiven = false;
  bool mcsGiven = false, rates = false, pairwise = false, group = false;
  bool wmm = false, ccxVersion = false, seed = false, uuid = false, rfBands = false;
  bool wepAuth = false, wepKeyIndex = false, subnet = false;
};

// The setters hold references to `n` and `g`, so the table must be applied while both still exist,
// as ReadNetworkSection does at once.
KeyTable NetworkKeys(NetworkDescription& n, Given& g) {
  // Keys that switch a group on by being there.
  const auto wps = [&g](bool read) {
    // A group is marked as present only when its value was accepted.
    if (read) g.wpsKey = true;
    return read;
  };
  const auto ht = [&g](bool read) {
    if (read) g.htKey = true;
    return read;
  };
  return {
      {"bssid", [&n](const std::string& v) { return ParseMacAddress(v, n.bssid); }},
      {"ssid", [&n](const std::string& v) { return ReadText(v, n.ssid, 33); }},
      {"hidden", [&n](const std::string& v) { return ReadBool(v, n.hidden); }},
      {"type",
       [&n](const std::string& v) {
         return Named<bool>(v, {{"infrastructure", false}, {"adhoc", true}}, n.adHoc);
       }},
      {"channel",
       [&n](const std::string& v) {
         // The value must be within 1-196 and also a channel IsChannel knows. Zero is refused,
         // which lets Finish treat channel 0 as missing.
         return ReadNumber(v, n.channel, 1, 196) && IsChannel(n.channel);
       }},
      {"rssi", [&n](const std::string& v) { return ReadNumber(v, n.rssi, -120, 0); }},
      {"rssi_wander", [&n](const std::string& v) { return ReadNumber(v, n.rssiWander, 0, 30); }},
      {"seed",
       [&n, &g](const std::string& v) {
         // The assignment records whether the seed was accepted, so Finish derives one only when
         // none was given.
         return g.seed = ReadNumber(v, n.seed, 0, 0x7FFFFFFFFFFFFFFFLL);
       }},
      {"beacon_interval",
       [&n](const std::string& v) { return ReadNumber(v, n.beaconInterval, 1, 65535); }},
      {"rates", [&n, &g](const std::string& v) { return g.rates = ReadRates(v, n.rates); }},
      {"security", [&n](const std::string& v) { return ReadSecurity(v, n.security); }},
      {"pairwise",
       [&n, &g](const std::string& v) { return g.pairwise = ReadCiphers(v, n.pairwise); }},
      {"group",
       [&n, &g](const std::string& v) {
         // The stored flag is the combined test, so "use-group" is stored in n.group but still
         // counts as not given, and the section fails.
         return g.group = ReadCipher(v, n.group) && n.group != Cipher::kUseGroup;
       }},
      {"wps",
       [&g](const std::string& v) { return g.wpsSwitch = ReadBool(v, g.wpsOn); }},
      {"wps_version",
       [&n, wps](const std::string& v) {
         // false stands for WPS 1.0 and true for 2.0.
         return wps(Named<bool>(v, {{"1.0", false}, {"2.0", true}}, n.wps.version2));
       }},
      {"wps_state",
       [&n, wps](const std::string& v) {
         // The state codes are 1 for unconfigured and 2 for configured.
         return wps(Named<std::uint8_t>(v, {{"unconfigured", 1}, {"configured", 2}}, n.wps.state));
       }},
      {"wps_locked",
       [&n, wps](const std::string& v) { return wps(ReadBool(v, n.wps.apSetupLocked)); }},
      {"wps_selected_registrar",
       [&n, wps](const std::string& v) { return wps(ReadBool(v, n.wps.selectedRegistrar)); }},
      {"wps_password_id",
       [&n, wps](const std::string& v) { return wps(ReadPasswordId(v, n.wps.devicePasswordId)); }},
      {"wps_config_methods",
       [&n, wps](const std::string& v) { return wps(ReadConfigMethods(v, n.wps.configMethods)); }},
      {"wps_uuid",
       [&n, &g, wps](const std::string& v) {
         std::vector<std::uint8_t> bytes;
         // The UUID must be exactly 16 bytes. g.uuid then stops Finish from deriving one from the
         // bssid.
         if (!ReadHex(v, bytes) || bytes.size() != 16) return false;
         std::copy(bytes.begin(), bytes.end(), n.wps.uuid.begin());
         return wps(g.uuid = true);
       }},
      {"wps_rf_bands",
       [&n, &g, wps](const std::string& v) {
         return wps(g.rfBands = ReadRfBands(v, n.wps.rfBands));
       }},
      {"wps_device_name",
       [&n, wps](const std::string& v) { return wps(ReadText(v, n.wps.deviceName, 33)); }},
      {"wps_manufacturer",
       [&n, wps](const std::string& v) { return wps(ReadText(v, n.wps.manufacturer, 65)); }},
      {"wps_model_name",
       [&n, wps](const std::string& v) { return wps(ReadText(v, n.wps.modelName, 33)); }},
      {"wps_model_number",
       [&n, wps](const std::string& v) { return wps(ReadText(v, n.wps.modelNumber, 33)); }},
      {"wps_serial",
       [&n, wps](const std::string& v) { return wps(ReadText(v, n.wps.serialNumber, 33)); }},
      {"wps_pin",
       [&n, wps](const std::string& v) {
         // The PIN must be exactly eight ASCII digits. Anything else leaves the PIN unchanged and
         // fails.
         const bool digits = v.size() == 8 && std::all_of(v.begin(), v.end(), [](char ch) {
           return ch >= '0' && ch <= '9';
         });
         if (digits) n.wps.pin = v;
         return wps(digits);
       }},
      {"ht", [&g](const std::string& v) { return g.htSwitch = ReadBool(v, g.htOn); }},
      {"ht_width",
       [&n, &g, ht](const std::string& v) {
         // widthGiven is set even if the value is then refused, but a refused value fails the
         // section anyway.
         g.widthGiven = true;
         return ht(Named<bool>(v, {{"20", false}, {"40", true}}, n.ht.width40));
       }},
      {"ht_secondary",
       [&n, ht](const std::string& v) {
         // The codes 1 (above) and 3 (below) are what Finish uses to place the secondary channel
         // four channels away.
         return ht(Named<std::uint8_t>(v, {{"none", 0}, {"above", 1}, {"below", 3}},
                                       n.ht.secondaryOffset));
       }},
      {"ht_mcs",
       [&n, &g, ht](const std::string& v) { return ht(g.mcsGiven = ReadMcsSet(v, n.ht.rxMcs)); }},
      {"ht_short_gi", [&n, ht](const std::string& v) { return ht(ReadBool(v, n.ht.shortGi)); }},
      {"ht_stbc", [&n, ht](const std::string& v) { return ht(ReadBool(v, n.ht.stbc)); }},
      {"ht_greenfield",
       [&n, ht](const std::string& v) { return ht(ReadBool(v, n.ht.greenfield)); }},
      {"wmm", [&n, &g](const std::string& v) { return g.wmm = ReadBool(v, n.wmm); }},
      {"ccx_version",
       [&n, &g](const std::string& v) {
         return g.ccxVersion = ReadNumber(v, n.ccx.version, 0, 255);
       }},
      {"aironet_name",
       [&n](const std::string& v) { return n.ccx.aironet = ReadText(v, n.ccx.aironetName, 16); }},
      {"ckip",
       [&n](const std::string& v) {
         // Both flags are cleared first, so the last ckip key wins and "none" turns both off. Any
         // accepted ckip value, "none" included, turns on the Aironet element.
         n.ccx.ckipMic = n.ccx.ckipKeyPermutation = false;
         for (const std::string& word : Words(v)) {
           if (word == "mic") {
             n.ccx.ckipMic = true;
           } else if (word == "kp") {
             n.ccx.ckipKeyPermutation = true;
           } else if (word != "none") {
             return false;
           }
         }
         return n.ccx.aironet = true;
       }},
      {"mobility_domain",
       [&n](const std::string& v) {
         // mobilityDomain becomes whether the identifier was read, so a refused value never leaves
         // it switched on.
         return n.mobilityDomain = ReadNumber(v, n.mobilityDomainId, 0, 0xFFFF);
       }},
      {"vendor",
       [&n](const std::string& v) {
         std::vector<std::uint8_t> body;
         // The body must be 3 to 255 bytes. Each vendor key appends one more element in file
         // order.
         if (!ReadHex(v, body) || body.size() < 3 || body.size() > 255) return false;
         n.vendorElements.push_back(std::move(body));
         return true;
       }},
      {"elements",
       [&n](const std::string& v) {
         // Hexadecimal element bytes of at most 8192 bytes are accepted. rawElements records
         // whether they were.
         return n.rawElements = ReadHex(v, n.elements) && n.elements.size() <= 8192;
       }},
      {"passphrase",
       [&n](const std::string& v) {
         // The value's length as given must be 8 to 63 bytes.
         return v.size() >= 8 && v.size() <= 63 && ReadText(v, n.passphrase, 64);
       }},
      {"psk",
       [&n](const std::string& v) { return ReadHex(v, n.psk) && n.psk.size() == 32; }},
      {"wep_key", [&n](const std::string& v) { return ReadWepKey(v, n.wepKey); }},
      {"wep_key_index",
       [&n, &g](const std::string& v) { return g.wepKeyIndex = ReadNumber(v, n.wepKeyIndex, 1, 4); }},
      {"wep_auth",
       [&n, &g](const std::string& v) {
         // The flag lets SettleKeys refuse wep_auth on a network that is not WEP.
         return g.wepAuth = Named<WepAuth>(v,
                                           {{"open", WepAuth::kOpen},
                                            {"shared", WepAuth::kShared},
                                            {"both", WepAuth::kBoth},
                                            {"802.1x", WepAuth::kIeee8021x}},
                                           n.wepAuth);
       }},
      {"server_certificate",
       [&n](const std::string& v) { return !v.empty() && ReadText(v, n.serverCertificate, 260); }},
      {"wapi_as_certificate",
       [&n](const std::string& v) { return !v.empty() && ReadText(v, n.wapiAsCertificate, 260); }},
      {"auth_server",
       [&n](const std::string& v) {
         return Named<AuthServer>(v,
                                  {{"answers", AuthServer::kAnswers},
                                   {"silent", AuthServer::kSilent},
                                   {"rejects", AuthServer::kRejects}},
                                  n.authServer);
       }},
      {"subnet",
       [&n, &g](const std::string& v) { return g.subnet = ReadSubnet(v, n.subnet, n.subnetPrefix); }},
      {"traffic_kbps",
       [&n](const std::string& v) { return ReadNumber(v, n.trafficKbps, 0, 1000000); }},
      {"handshake_ms",
       [&n](const std::string& v) { return ReadNumber(v, n.handshakeMs, 10, 3000); }},
  };
}

std::uint64_t SeedOf(const MacAddress& bssid) {
  // This is a 64-bit FNV-1a hash over the six bssid bytes. It gives each network a seed that stays
  // the same from run to run, which the default subnet draws on.
  std::uint64_t hash = 1469598103934665603ULL;  // FNV-1a
  for (std::uint8_t byte : bssid) hash = (hash ^ byte) * 1099511628211ULL;
  return hash;
}

bool Wpa(Security s) {
  // Mixed WPA/WPA2 kinds count as both Wpa and Rsn.
  return s == Security::kWpaPsk || s == Security::kWpaEnterprise || s == Security::kWpaNone ||
         s == Security::kWpaWpa2Psk || s == Security::kWpaWpa2Enterprise;
}
bool Rsn(Security s) {
  return s == Security::kWpa2Psk || s == Security::kWpa2Enterprise || s == Security::kCckm ||
         s == Security::kWpaWpa2Psk || s == Security::kWpaWpa2Enterprise;
}
bool Wapi(Security s) { return s == Security::kWapiPsk || s == Security::kWapiCert; }

// Fills the ciphers a security kind uses unless the section named them, and
// checks that they fit it.
bool SettleCiphers(NetworkDescription& n, const Given& g, std::string& problem) {
  // Open and WEP networks carry no cipher suites. They refuse pairwise and group keys and end up
  // with no pairwise cipher and a use-group group cipher.
  const bool suites = Wpa(n.security) || Rsn(n.security) || Wapi(n.security);
  if (!suites) {
    if (g.pairwise || g.group) {
      problem = "pairwise and group need a WPA, WPA2 or WAPI security";
      return false;
    }
    n.pairwise.clear();
    n.group = Cipher::kUseGroup;
    return true;
  }
  // CCMP is the default for the RSN kinds, SMS4 for WAPI, and TKIP for the WPA-only kinds.
  // wpa-none has no pairwise cipher of its own and uses a TKIP group cipher.
  Cipher pairwise = Cipher::kCcmp, group = Cipher::kCcmp;
  if (Wapi(n.security)) {
    pairwise = group = Cipher::kSms4;
  } else if (n.security == Security::kWpaNone) {
    pairwise = Cipher::kUseGroup;
    group = Cipher::kTkip;
  } else if (!Rsn(n.security)) {
    pairwise = group = Cipher::kTkip;
  }
  if (!g.pairwise) {
    n.pairwise = {pairwise};
    // Mixed WPA/WPA2 defaults to both TKIP and CCMP as pairwise ciphers.
    if (n.security == Security::kWpaWpa2Psk || n.security == Security::kWpaWpa2Enterprise) {
      n.pairwise = {Cipher::kTkip, Cipher::kCcmp};
    }
  }
  if (!g.group) {
    // Without a group key, the group cipher follows the first given pairwise cipher. For example,
    // wpa2-psk with "pairwise tkip" gets a tkip group. Mixed kinds always get a TKIP group here.
    group = g.pairwise && n.pairwise.front() != Cipher::kUseGroup ? n.pairwise.front() : group;
    if (n.security == Security::kWpaWpa2Psk || n.security == Security::kWpaWpa2Enterprise) {
      group = Cipher::kTkip;
    }
    n.group = group;
  }
  const auto sms4 = [](Cipher c) { return c == Cipher::kSms4; };
  const bool anySms4 = sms4(n.group) || std::any_of(n.pairwise.begin(), n.pairwise.end(), sms4);
  const bool allSms4 = sms4(n.group) && std::all_of(n.pairwise.begin(), n.pairwise.end(), sms4);
  // WAPI needs sms4 everywhere, and every other kind must not use it at all.
  if (Wapi(n.security) ? !allSms4 : anySms4) {
    problem = "WAPI uses sms4 and only WAPI does";
    return false;
  }
  return true;
}

bool Personal(Security s) {
  // These are the kinds that take a pre-shared key: passphrase or psk.
  return s == Security::kWpaPsk || s == Security::kWpa2Psk || s == Security::kWpaWpa2Psk ||
         s == Security::kWpaNone || s == Security::kWapiPsk;
}

// Checks that the keys given fit the network's security.
bool SettleKeys(const NetworkDescription& n, const Given& g, std::string& problem) {
  // Both key forms set at once are refused. A personal network with neither key is accepted.
  if (!n.passphrase.empty() && !n.psk.empty()) {
    problem = "passphrase and psk are two forms of one key: give one";
    return false;
  }
  if ((!n.passphrase.empty() || !n.psk.empty()) && !Personal(n.security)) {
    problem = "passphrase and psk need a personal (pre-shared key) security";
    return false;
  }
  const bool wep = n.security == Security::kWep;
  // WEP key settings are refused on other kinds. A WEP network without a key is accepted.
  if (!wep && (!n.wepKey.empty() || g.wepKeyIndex || g.wepAuth)) {
    problem = "wep_key, wep_key_index and wep_auth need security wep";
    return false;
  }
  if (wep && n.wepAuth == WepAuth::kIeee8021x && !n.wepKey.empty()) {
    problem = "a WEP network with 802.1X takes its keys from the authentication, not wep_key";
    return false;
  }
  return true;
}

bool Finish(NetworkDescription& n, const Given& g, std::string& problem) {
  // The all-zero default means no bssid key was given.
  if (n.bssid == MacAddress{}) {
    problem = "a [network] needs a bssid";
    return false;
  }
  // The low bit of the first byte marks a group (multicast) address.
  if ((n.bssid[0] & 1) != 0) {
    problem = "a bssid is not a group address";
    return false;
  }
  // The channel setter refuses 0, so 0 here means no channel key appeared.
  if (n.channel == 0) {
    problem = "a [network] needs a channel";
    return false;
  }
  const bool fiveGHz = BandOfChannel(n.channel) == Band::k5GHz;
  // The seed is settled first because the default subnet below depends on it.
  if (!g.seed) n.seed = SeedOf(n.bssid);
  if (!g.rates) {
    // Default rates follow the band. The 5 GHz set omits the 802.11b rates, so the check below
    // only ever rejects rates that were given.
    ReadRates(fiveGHz ? "6b 9 12b 18 24b 36 48 54" : "1b 2b 5.5b 11b 6 9 12 18 24 36 48 54",
              n.rates);
  }
  if (fiveGHz && std::any_of(n.rates.begin(), n.rates.end(), [](std::uint8_t r) {
        const int units = r & 0x7F;
        return units == 2 || units == 4 || units == 11 || units == 22;
      })) {
    problem = "a 5 GHz network has no 802.11b rates";
    return false;
  }
  // wpa-none is accepted only together with type adhoc.
  if (n.security == Security::kWpaNone && !n.adHoc) {
    problem = "wpa-none is for ad hoc networks";
    return false;
  }
  // Ciphers are settled before keys, and the first problem found ends the check.
  if (!SettleCiphers(n, g, problem)) return false;
  if (!SettleKeys(n, g, problem)) return false;
  if (!g.subnet) {
    // The default subnet is 192.168.x.0/24, with x from 2 to 251 chosen by the seed.
    n.subnet = {192, 168, static_cast<std::uint8_t>(2 + n.seed % 250), 0};
    n.subnetPrefix = 24;
  }

  // An explicit wps key decides. Otherwise any accepted WPS key turns WPS on. "wps = no" keeps the
  // other WPS values but leaves WPS off.
  n.wps.enabled = g.wpsSwitch ? g.wpsOn : g.wpsKey;
  if (n.wps.enabled) {
    if (!g.uuid) {
      // The default UUID is a fixed 10-byte stem followed by the six bssid bytes.
      static constexpr std::uint8_t kStem[10] = {0x28, 0x80, 0x28, 0x80, 0x28,
                                                 0x80, 0x18, 0x80, 0xA0, 0x00};
      std::copy(std::begin(kStem), std::end(kStem), n.wps.uuid.begin());
      std::copy(n.bssid.begin(), n.bssid.end(), n.wps.uuid.begin() + 10);
    }
    // Without wps_rf_bands, the band of the network's own channel is used.
    if (!g.rfBands) n.wps.rfBands = fiveGHz ? 2 : 1;
  }

  // HT follows the same rule as WPS: an explicit ht key decides, and otherwise any HT key enables
  // it.
  n.ht.enabled = g.htSwitch ? g.htOn : g.htKey;
  if (n.ht.enabled) {
    if (n.ht.secondaryOffset != 0) {
      // A secondary channel forces a 40 MHz width, unless ht_width 20 was given, which is refused.
      if (g.widthGiven && !n.ht.width40) {
        problem = "ht_secondary needs ht_width 40";
        return false;
      }
      n.ht.width40 = true;
      // The secondary channel is four channels away: 36 above gives 40, and 6 below gives 2. A
      // result that is not a known channel, or is in the other band, is refused.
      const std::int32_t secondary = n.channel + (n.ht.secondaryOffset == 1 ? 4 : -4);
      if (!IsChannel(secondary) || BandOfChannel(secondary) != BandOfChannel(n.channel)) {
        problem = "channel " + std::to_string(n.channel) + " has no secondary channel " +
                  (n.ht.secondaryOffset == 1 ? "above" : "below");
        return false;
      }
    }
    // The default receive MCS set is 0-15.
    if (!g.mcsGiven) ReadMcsSet("0-15", n.ht.rxMcs);
  }
  // Without a wmm key, WMM is on exactly when HT is.
  if (!g.wmm) n.wmm = n.ht.enabled;

  // CCKM always carries the Aironet element and defaults to CCX version 4.
  if (n.security == Security::kCckm) {
    if (!g.ccxVersion) n.ccx.version = 4;
    n.ccx.aironet = true;
  }
  // The default name is "AP-" plus the last three bssid bytes in hexadecimal: 0A:1A:2B:00:00:08
  // gives "AP-000008".
  if (n.ccx.aironet && n.ccx.aironetName.empty()) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    n.ccx.aironetName = "AP-";
    for (std::size_t i = 3; i < 6; ++i) {
      n.ccx.aironetName += kHex[n.bssid[i] >> 4];
      n.ccx.aironetName += kHex[n.bssid[i] & 0xF];
    }
  }
  return true;
}

}  // namespace

bool ReadNetworkSection(const ScenarioSection& section, NetworkDescription& network,
                        std::string& error) {
  // Entries are read into a fresh description, and `network` is assigned only on success. Each
  // crowd network passes through here with its generated entries.
  NetworkDescription read;
  Given given;
  if (!ApplyEntries(section, NetworkKeys(read, given), error)) return false;
  std::string problem;
  if (!Finish(read, given, problem)) {
    // Problems found by Finish concern the section as a whole, so they name the section's header
    // line.
    error = LineError(section.line, problem);
    return false;
  }
  network = std::move(read);
  return true;
}

}  // namespace scenario
}  // namespace dz
