// The keys of a scenario's [account] sections: the users that the
// authentication servers of the 802.1X networks know.
#include <iterator>
#include <utility>

#include "dazedud/world/scenario_keys.h"

namespace dz::scenario {
namespace {

// EAP method names, by the bit of the profile's method code.
bool ReadMethods(const std::string& v, std::uint32_t& methods) {
  // Each name's index in the array is its bit, matching the method codes listed with
  // kPasswordMethods: "peap tls" gives 0x3 and "ttls leap" gives 0x24.
  static constexpr const char* kNames[] = {"peap", "tls", "ttls", "fast", "md5", "leap"};
  methods = 0;
  for (const std::string& word : Words(v)) {
    bool known = false;
    for (std::uint32_t bit = 0; bit < std::size(kNames); ++bit) {
      if (word == kNames[bit]) {
        methods |= 1u << bit;
        known = true;
      }
    }
    // A word that names no method fails the whole value; a repeated name just sets the same bit
    // again.
    if (!known) return false;
  }
  // An empty list leaves methods at zero and is refused, so an accepted value allows at least one
  // method.
  return methods != 0;
}

}  // namespace

bool ReadAccountSection(const ScenarioSection& section, AccountDescription& account,
                        std::string& error) {
  // Entries are read into a fresh description, and `account` is assigned only after every entry
  // and the identity check pass, so a failing section leaves it as it was.
  AccountDescription read;
  const KeyTable keys = {
      {"identity", [&read](const std::string& v) { return ReadText(v, read.identity, 128); }},
      {"password", [&read](const std::string& v) { return ReadText(v, read.password, 128); }},
      {"domain", [&read](const std::string& v) { return ReadText(v, read.domain, 128); }},
      {"methods", [&read](const std::string& v) { return ReadMethods(v, read.methods); }},
      {"ssid",
       [&read](const std::string& v) {
         std::string ssid;
         // An empty ssid is refused. Each ssid key appends, so repeating the key lists several
         // networks.
         if (v.empty() || !ReadText(v, ssid, 33)) return false;
         read.ssids.push_back(std::move(ssid));
         return true;
       }},
      {"password_expired",
       [&read](const std::string& v) { return ReadBool(v, read.passwordExpired); }},
      {"client_certificate",
       [&read](const std::string& v) {
         return !v.empty() && ReadText(v, read.clientCertificate, 260);
       }},
  };
  if (!ApplyEntries(section, keys, error)) return false;
  // Without an identity no sign-in could match the account, so the section is refused at its
  // header line.
  if (read.identity.empty()) {
    error = LineError(section.line, "an [account] needs an identity");
    return false;
  }
  account = std::move(read);
  return true;
}

}  // namespace dz::scenario
