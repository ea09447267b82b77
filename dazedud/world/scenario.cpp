/*
 * Reads a scenario's text into a Scenario. ReadScenarioText splits the text into named sections of
 * key/value entries, and each section name chooses how its entries are applied. [machine],
 * [adapter] and [scan] use key tables of handlers that parse a value and write it straight into
 * the struct they were built for; ApplyEntries runs the handler for each entry and turns a failure
 * into an error naming its line. The other sections go to the scenario::Read*Section functions.
 * After that come the cross-entry checks: adapter defaults and consistency, unique bssids, and
 * profiles entering the profile store. ParseNetworkText reads the keys of a single network by the
 * same path.
 */
#include "dazedud/world/scenario.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <iterator>
#include <set>

#include "dazedud/world/channels.h"
#include "dazedud/world/scenario_keys.h"

namespace dz {
namespace scenario {

// Matching is exact and case-sensitive. Any other word leaves out unchanged.
bool ReadBool(const std::string& text, bool& out) {
  if (text == "yes" || text == "true" || text == "on" || text == "1") {
    out = true;
  } else if (text == "no" || text == "false" || text == "off" || text == "0") {
    out = false;
  } else {
    return false;
  }
  return true;
}

// Base 0 lets strtoll read "0x1F" as 31 and "010" as 8. The empty check is needed because strtoll
// on an empty string returns 0 with end at the terminator, which would pass the test below. An
// overflow, trailing characters or a value outside [low, high] leave out unchanged.
bool ReadInteger(const std::string& text, long long& out, long long low, long long high) {
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  const long long value = std::strtoll(text.c_str(), &end, 0);
  if (errno != 0 || *end != '\0' || value < low || value > high) return false;
  out = value;
  return true;
}

// The limit is exclusive: a limit of 64 accepts at most 63 bytes.
bool ReadText(const std::string& text, std::string& out, std::size_t limit) {
  if (text.size() >= limit) return false;
  out = text;
  return true;
}

// Bytes are pairs of hex digits in either case. A space, tab, colon or dash may only come between
// whole bytes: "0a:1B" and "0a1b" both give {0x0A, 0x1B}, while "a:1b" and "0a1" fail. out is
// cleared first, so a failure leaves the bytes read so far.
bool ReadHex(const std::string& text, std::vector<std::uint8_t>& out) {
  out.clear();
  int high = -1;
  for (const char ch : text) {
    if (ch == ' ' || ch == '\t' || ch == ':' || ch == '-') {
      if (high >= 0) return false;  // half a byte before a separator
      continue;
    }
    if (!std::isxdigit(static_cast<unsigned char>(ch))) return false;
    const int digit = std::isdigit(static_cast<unsigned char>(ch))
                          ? ch - '0'
                          : std::tolower(static_cast<unsigned char>(ch)) - 'a' + 10;
    if (high < 0) {
      high = digit;
    } else {
      out.push_back(static_cast<std::uint8_t>(high * 16 + digit));
      high = -1;
    }
  }
  return high < 0;
}

// Spaces, tabs and commas all separate, and runs of them yield no empty words: "a, b" gives {"a",
// "b"}, and an empty text gives no words. The clear resets the string after it has been moved
// from.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (const char ch : text) {
    if (ch == ' ' || ch == '\t' || ch == ',') {
      if (!word.empty()) words.push_back(std::move(word));
      word.clear();
    } else {
      word += ch;
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

std::string LineError(int line, const std::string& problem) {
  return "line " + std::to_string(line) + ": " + problem;
}

// Entries run in file order, and the first unknown key or rejected value stops with an error
// naming its line. A key given twice runs its handler twice, so scalar keys keep the last value
// while certificate_my and certificate_root append.
bool ApplyEntries(const ScenarioSection& section, const KeyTable& keys, std::string& error) {
  for (const ScenarioEntry& entry : section.entries) {
    auto it = keys.find(entry.key);
    if (it == keys.end()) {
      error = LineError(entry.line, "unknown key '" + entry.key + "' in [" + section.name + "]");
      return false;
    }
    if (!it->second(entry.value)) {
      error = LineError(entry.line, "bad value '" + entry.value + "' for " + entry.key);
      return false;
    }
  }
  return true;
}

}  // namespace scenario

namespace {

using scenario::KeyTable;
using scenario::LineError;
using scenario::ReadBool;
using scenario::ReadNumber;
using scenario::ReadText;

// The system stores hold at most 32 certificates each.
constexpr std::size_t kMaxStoreCertificates = 32;

// Rejects an empty name, a file beyond kMaxStoreCertificates, and names of 260 bytes or more. The
// same file may be added twice.
bool AddFile(const std::string& v, std::vector<std::string>& files) {
  std::string file;
  if (v.empty() || files.size() >= kMaxStoreCertificates || !ReadText(v, file, 260)) return false;
  files.push_back(std::move(file));
  return true;
}

// Each handler writes through the captured reference, so the table is usable only while m lives;
// ParseScenario applies it at once to read.machine.
KeyTable MachineKeys(MachineDescription& m) {
  return {
      {"os", [&m](const std::string& v) { return ReadNumber(v, m.os, 0, 99); }},
      {"wow64", [&m](const std::string& v) { return ReadBool(v, m.wow64); }},
      {"admin", [&m](const std::string& v) { return ReadBool(v, m.admin); }},
      {"more_than_one_user", [&m](const std::string& v) { return ReadBool(v, m.moreThanOneUser); }},
      {"zero_config", [&m](const std::string& v) { return ReadBool(v, m.zeroConfig); }},
      {"wlan_service", [&m](const std::string& v) { return ReadBool(v, m.wlanServiceRuns); }},
      {"standard_user_profiles",
       [&m](const std::string& v) { return ReadBool(v, m.standardUserProfiles); }},
      {"standard_user_advanced",
       [&m](const std::string& v) { return ReadBool(v, m.standardUserAdvanced); }},
      {"eap_dialog",
       [&m](const std::string& v) {
         if (v != "confirm" && v != "cancel") return false;
         m.eapDialogConfirms = v == "confirm";
         return true;
       }},
      {"eap_dialog_ms",
       [&m](const std::string& v) { return ReadNumber(v, m.eapDialogMs, 0, 600000); }},
      {"init_delay_ms",
       [&m](const std::string& v) { return ReadNumber(v, m.initDelayMs, 0, 600000); }},
      {"state_folder", [&m](const std::string& v) { return ReadText(v, m.stateFolder, 260); }},
      {"installer_config_tool",
       [&m](const std::string& v) {
         // "none" stores -1; otherwise only 0 or 1 is accepted.
         if (v == "none") {
           m.installerConfigTool = -1;
           return true;
         }
         return ReadNumber(v, m.installerConfigTool, 0, 1);
       }},
      {"certificate_my",
       [&m](const std::string& v) { return AddFile(v, m.myCertificates); }},
      {"certificate_root",
       [&m](const std::string& v) { return AddFile(v, m.rootCertificates); }},
      {"sso",
       [&m](const std::string& v) {
         // "none" leaves exists and enabled both false, "off" gives an existing but disabled
         // entry, and "on" sets both true.
         if (v != "none" && v != "off" && v != "on") return false;
         m.sso.exists = v != "none";
         m.sso.enabled = v == "on";
         return true;
       }},
      {"sso_credentials",
       [&m](const std::string& v) {
         // The word's position becomes the mode: logon 0, profile 1, prompt 2.
         const char* const modes[] = {"logon", "profile", "prompt"};
         for (std::uint32_t mode = 0; mode < std::size(modes); ++mode) {
           if (v == modes[mode]) {
             m.sso.credentialMode = mode;
             return true;
           }
         }
         return false;
       }},
      {"sso_persistent", [&m](const std::string& v) { return ReadBool(v, m.sso.persistent); }},
      {"sso_profile",
       [&m](const std::string& v) {
         // The limit plus one allows names of exactly kMaxSsoProfileNameLength bytes. A NUL inside
         // the value is refused after ReadText has stored it, and the whole parse then fails.
         return ReadText(v, m.sso.profileName, kMaxSsoProfileNameLength + 1) &&
                v.find('\0') == std::string::npos;
       }},
  };
}

// station is 0, ap is 1 and ap-client is 2. FinishAdapter treats any nonzero mode as an
// access-point mode.
bool ReadOpMode(const std::string& v, std::int32_t& mode) {
  if (v == "station") {
    mode = 0;
  } else if (v == "ap") {
    mode = 1;
  } else if (v == "ap-client") {
    mode = 2;
  } else {
    return false;
  }
  return true;
}

// The list is cleared first, so a repeated key replaces rather than appends. Any malformed word
// fails, and more than 50 addresses fail only after all of them are parsed. An empty value gives
// an empty list.
bool ReadMacList(const std::string& v, std::vector<MacAddress>& out) {
  out.clear();
  for (const std::string& word : scenario::Words(v)) {
    MacAddress mac{};
    if (!ParseMacAddress(word, mac)) return false;
    out.push_back(mac);
  }
  return out.size() <= 50;
}

// "major.minor", each 0-255.
bool ReadVersion(const std::string& v, std::uint8_t (&version)[2]) {
  // Splits at the first dot: "2.15" gives {2, 15}, and "2" fails. The major part is stored before
  // the minor part is checked.
  const std::size_t dot = v.find('.');
  if (dot == std::string::npos) return false;
  return ReadNumber(v.substr(0, dot), version[0], 0, 255) &&
         ReadNumber(v.substr(dot + 1), version[1], 0, 255);
}

// What the adapter keys leave to be settled once the whole section is read.
struct AdapterDefaults {
  bool currentMacGiven = false;
  bool wirelessModeGiven = false;
  bool storedOpModeGiven = false;
};

// The handlers reference the adapter just appended to read.adapters, so the table must be used
// before another adapter is emplaced; ParseScenario applies it immediately. The keys that record
// into given store their parse result, so a rejected value also counts as not given, though the
// parse stops then anyway.
KeyTable AdapterKeys(AdapterDescription& a, AdapterDefaults& given) {
  return {
      {"name", [&a](const std::string& v) { return ReadText(v, a.name, 64); }},
      {"hardware_id", [&a](const std::string& v) { return ReadText(v, a.hardwareId, 64); }},
      {"instance", [&a](const std::string& v) { return ReadText(v, a.instance, 264); }},
      {"location", [&a](const std::string& v) { return ReadText(v, a.location, 256); }},
      {"manufacturer", [&a](const std::string& v) { return ReadText(v, a.manufacturer, 256); }},
      {"kind", [&a](const std::string& v) { return ReadNumber(v, a.kind, 0, 255); }},
      {"present", [&a](const std::string& v) { return ReadBool(v, a.present); }},
      {"mac", [&a](const std::string& v) { return ParseMacAddress(v, a.mac); }},
      {"current_mac",
       [&a, &given](const std::string& v) {
         return given.currentMacGiven = ParseMacAddress(v, a.currentMac);
       }},
      {"device_model", [&a](const std::string& v) { return ReadNumber(v, a.deviceModel, 0, 8); }},
      {"driver_desc", [&a](const std::string& v) { return ReadText(v, a.driverDesc, 256); }},
      {"driver_name", [&a](const std::string& v) { return ReadText(v, a.driverName, 260); }},
      {"driver_version", [&a](const std::string& v) { return ReadText(v, a.driverVersion, 64); }},
      {"eeprom_version", [&a](const std::string& v) { return ReadVersion(v, a.eepromVersion); }},
      {"firmware_version",
       [&a](const std::string& v) { return ReadVersion(v, a.firmwareVersion); }},
      {"supports_11a", [&a](const std::string& v) { return ReadBool(v, a.supports11a); }},
      {"supports_11n", [&a](const std::string& v) { return ReadBool(v, a.supports11n); }},
      {"supports_ap_mode", [&a](const std::string& v) { return ReadBool(v, a.supportsApMode); }},
      {"adhoc_wpa2_aes", [&a](const std::string& v) { return ReadBool(v, a.adHocWpa2Aes); }},
      {"wireless_mode",
       [&a, &given](const std::string& v) {
         return given.wirelessModeGiven = ReadNumber(v, a.wirelessMode, 0, 9);
       }},
      {"country_region_24",
       [&a](const std::string& v) { return ReadNumber(v, a.countryRegion24, 0, 127); }},
      {"country_region_5",
       [&a](const std::string& v) { return ReadNumber(v, a.countryRegion5, 0, 127); }},
      {"country_region_24_selectable",
       [&a](const std::string& v) { return ReadBool(v, a.countryRegion24Selectable); }},
      {"country_region_5_selectable",
       [&a](const std::string& v) { return ReadBool(v, a.countryRegion5Selectable); }},
      {"radio", [&a](const std::string& v) { return ReadBool(v, a.softwareRadioOn); }},
      {"hw_radio_switch", [&a](const std::string& v) { return ReadBool(v, a.hardwareRadioOn); }},
      {"tx_power", [&a](const std::string& v) { return ReadNumber(v, a.txPower, 0, 100); }},
      {"signal_percent_offset",
       [&a](const std::string& v) { return ReadNumber(v, a.signalPercentOffset, -200, 200); }},
      {"power_save", [&a](const std::string& v) { return ReadBool(v, a.powerSave); }},
      {"ieee80211h", [&a](const std::string& v) { return ReadBool(v, a.ieee80211h); }},
      {"op_mode", [&a](const std::string& v) { return ReadOpMode(v, a.opMode); }},
      {"stored_op_mode",
       [&a, &given](const std::string& v) {
         return given.storedOpModeGiven = ReadOpMode(v, a.storedOpMode);
       }},
      {"hosted_network",
       [&a](const std::string& v) {
         // Only "works" and "fails" are accepted. Any other value sets hostedNetworkWorks false
         // before it is refused.
         a.hostedNetworkWorks = v == "works";
         return v == "works" || v == "fails";
       }},
      {"hosted_peers", [&a](const std::string& v) { return ReadMacList(v, a.hostedPeers); }},
  };
}

// Settles the defaults that depend on other keys and checks the adapter as
// a whole; a problem names the section's line.
bool FinishAdapter(AdapterDescription& a, const AdapterDefaults& given, int line,
                   std::string& error) {
  const auto fail = [&](const std::string& problem) {
    error = LineError(line, problem);
    return false;
  };
  if (a.name.empty()) return fail("an [adapter] needs a name");
  // Defaults are settled before the checks so the checks see them: current_mac falls back to mac,
  // driver_desc to name, and stored_op_mode to op_mode.
  if (!given.currentMacGiven) a.currentMac = a.mac;
  if (a.driverDesc.empty()) a.driverDesc = a.name;
  if (!given.storedOpModeGiven) a.storedOpMode = a.opMode;
  // Because stored_op_mode has already inherited op_mode, an access-point op_mode alone makes both
  // modes nonzero, and either one needs supports_ap_mode.
  if ((a.opMode != 0 || a.storedOpMode != 0) && !a.supportsApMode) {
    return fail("an access-point mode needs supports_ap_mode");
  }
  if (!given.wirelessModeGiven) {
    // An unset wireless mode follows the bands: 11n with 11a gives 5, 11n alone gives 9, 11a alone
    // gives 3, and neither gives 0. A mode given explicitly must still pass the checks below.
    a.wirelessMode = a.supports11n ? (a.supports11a ? 5 : 9) : (a.supports11a ? 3 : 0);
  }
  if (ModeIsHt(a.wirelessMode) && !a.supports11n) {
    return fail("wireless mode " + std::to_string(a.wirelessMode) + " needs supports_11n");
  }
  // Only a mode that uses 5 GHz without 2.4 GHz needs supports_11a; a dual-band mode is accepted
  // without it.
  if (!ModeUses24GHz(a.wirelessMode) && ModeUses5GHz(a.wirelessMode) && !a.supports11a) {
    return fail("wireless mode " + std::to_string(a.wirelessMode) + " needs supports_11a");
  }
  // Region numbers are bounded per device model by MaxRegion24 and MaxRegion5.
  if (a.countryRegion24 > MaxRegion24(a.deviceModel)) {
    return fail("country_region_24 " + std::to_string(a.countryRegion24) +
                " is not a region of device model " + std::to_string(a.deviceModel));
  }
  if (a.countryRegion5 > MaxRegion5(a.deviceModel)) {
    return fail("country_region_5 " + std::to_string(a.countryRegion5) +
                " is not a region of device model " + std::to_string(a.deviceModel));
  }
  return true;
}

KeyTable ScanKeys(ScanDescription& s) {
  return {
      {"time_ms", [&s](const std::string& v) { return ReadNumber(v, s.timeMs, 0, 600000); }},
      {"background_period_ms",
       [&s](const std::string& v) { return ReadNumber(v, s.backgroundPeriodMs, 0, 86400000); }},
      {"keeps_history", [&s](const std::string& v) { return ReadBool(v, s.keepsHistory); }},
      {"history_ms",
       [&s](const std::string& v) { return ReadNumber(v, s.historyMs, 0, 86400000); }},
  };
}

// Numbers not given follow the highest one so far.
bool AddStartingProfile(ProfileStore& store, StartingProfile& profile, int line,
                        std::string& error) {
  WLANPROFILE& record = profile.record;
  const std::string_view name = ProfileName(record);
  std::string problem;
  // Only the first problem found is reported, checked in this order: a second active profile, a
  // taken number, a taken name. The store write is tried only when none was found, and any outcome
  // other than kStored is reported as too many profiles.
  if (profile.active && !store.activeName.empty()) {
    problem = "a second active profile";
  } else if (record.nProfileID != 0 && IsProfileIdTaken(store, record.nProfileID)) {
    problem = "a second profile with the same number";
  } else if (FindProfile(store, name)) {
    problem = "a second profile with the same name";
  }
  if (record.nProfileID == 0) record.nProfileID = NextProfileId(store);
  if (problem.empty() && WriteProfile(store, "", record) != WriteOutcome::kStored) {
    problem = "too many profiles";
  }
  if (!problem.empty()) {
    error = LineError(line, problem);
    return false;
  }
  // The active name is recorded only after the profile has been stored.
  if (profile.active) store.activeName = std::string(name);
  return true;
}

}  // namespace

// Everything is read into a local Scenario and moved into the caller's only at the end, so on
// failure the caller's scenario keeps its previous contents and error names the problem.
bool ParseScenario(std::string_view text, Scenario& scenario, std::string& error) {
  std::vector<ScenarioSection> sections;
  if (!ReadScenarioText(text, sections, error)) return false;
  Scenario read;
  // One set spans both [network] and [crowd] sections, so each bssid may appear only once in the
  // whole scenario.
  std::set<MacAddress> bssids;
  for (const ScenarioSection& section : sections) {
    bool applied = false;
    // [machine] and [scan] may appear more than once; each occurrence applies onto the same
    // struct, and later keys override earlier ones. Each [adapter] and [account] appends a new
    // entry before its keys are read.
    if (section.name == "machine") {
      applied = scenario::ApplyEntries(section, MachineKeys(read.machine), error);
    } else if (section.name == "adapter") {
      read.adapters.emplace_back();
      AdapterDefaults given;
      applied = scenario::ApplyEntries(section, AdapterKeys(read.adapters.back(), given), error) &&
                FinishAdapter(read.adapters.back(), given, section.line, error);
    } else if (section.name == "scan") {
      applied = scenario::ApplyEntries(section, ScanKeys(read.scan), error);
    } else if (section.name == "network") {
      NetworkDescription network;
      applied = scenario::ReadNetworkSection(section, network, error);
      if (applied && !bssids.insert(network.bssid).second) {
        error = LineError(section.line, "a second network with the same bssid");
        applied = false;
      }
      if (applied) read.networks.push_back(std::move(network));
    } else if (section.name == "crowd") {
      std::vector<NetworkDescription> crowd;
      applied = scenario::ReadCrowdSection(section, crowd, error);
      for (NetworkDescription& network : crowd) {
        if (!applied) break;
        if (!bssids.insert(network.bssid).second) {
          error = LineError(section.line, "a second network with the same bssid");
          applied = false;
        }
        read.networks.push_back(std::move(network));
      }
    } else if (section.name == "profile") {
      StartingProfile profile;
      applied = scenario::ReadProfileSection(section, profile, error) &&
                AddStartingProfile(read.profiles, profile, section.line, error);
    } else if (section.name == "account") {
      read.accounts.emplace_back();
      applied = scenario::ReadAccountSection(section, read.accounts.back(), error);
    } else {
      // An unknown section leaves applied false, which ends the parse with this error.
      error = LineError(section.line, "unknown section [" + section.name + "]");
    }
    if (!applied) return false;
  }
  scenario = std::move(read);
  return true;
}

bool ParseNetworkText(std::string_view text, NetworkDescription& network, std::string& error) {
  std::vector<ScenarioSection> sections;
  // Keys before any section line go into a section named network. "ssid=x" yields one section.
  // "[network]" followed by "ssid=x" yields an empty implicit section plus the text's own, and the
  // empty one is dropped below. Two non-empty sections, or a single section of another name, are
  // refused.
  if (!ReadScenarioText(text, sections, error, "network")) return false;
  // A "[network]" line of the text's own follows the implicit section.
  if (sections.size() == 2 && sections[0].entries.empty()) sections.erase(sections.begin());
  if (sections.size() != 1 || sections.front().name != "network") {
    error = "expected the keys of one [network] section";
    return false;
  }
  return scenario::ReadNetworkSection(sections.front(), network, error);
}

}  // namespace dz
