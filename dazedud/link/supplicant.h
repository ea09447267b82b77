// The security checks of a connection, as the access point and its
// authentication server make them: whether a profile's security fits the
// network's, whether its key is the network's, and what the server says to
// an 802.1X identity.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dazedud/link/certificate_checks.h"
#include "dazedud/world/network_description.h"
#include "dazedud/world/scenario.h"
#include "driver/api_types.h"

namespace dz {

// What follows the association before data may flow.
enum class KeyExchange {
  kNone,       // open network
  kWep,        // static WEP keys
  kPsk,        // WPA/WPA2 personal (and WPA-None): the 4-way handshake
  kIeee8021x,  // EAP, then the handshake (WPA, WPA2, CCKM, dynamic WEP)
  kWapiPsk,
  kWapiCert,
};

struct Admission {
  // The access point accepts the station (authentication and association).
  bool associates = false;
  // When it does not: the status record's code (6 association failed,
  // 5 the shared key does not match).
  std::uint32_t refusal = 6;
  KeyExchange exchange = KeyExchange::kNone;
  // The station's key is the network's (WEP, pre-shared key, WAPI).
  bool keyMatches = true;
  // The authentication and encryption codes the status record reports.
  std::uint32_t authMode = 0;
  std::uint32_t encrypt = 1;
};

// How the access point takes a station with these connection settings.
// Without `checkKeys` the keys are taken as matching (a pre-shared key
// costs two PBKDF2 runs to compare).
Admission Admit(const NetworkDescription& network, const WLANPROFILE& settings,
                bool checkKeys = true);

// The authentication server's answer to an 802.1X identity.
enum class EapVerdict {
  kAccepted,
  kRejected,        // unknown identity, wrong password or method
  kTimedOut,        // the server does not answer
  kPasswordChange,  // right password, but the server asks for a new one
};

// Whether the settings' EAP method (with its inner method and client
// certificate) lets the server check this identity and password, after the
// station validated the server's certificate (certificate_checks.h).
EapVerdict CheckIdentity(const std::vector<AccountDescription>& accounts,
                         const SystemCertificates& certificates,
                         const NetworkDescription& network,
                         const WLANPROFILE& settings, const std::string& identity,
                         const std::string& password);

// The account the server keeps for an identity on a network, or null. An
// identity "DOMAIN\user" names its domain; otherwise the settings' domain
// field counts.
const AccountDescription* FindAccount(const std::vector<AccountDescription>& accounts,
                               const NetworkDescription& network, const WLANPROFILE& settings,
                               const std::string& identity);

// Identities are the same ignoring letter case.
bool SameIdentity(const std::string& a, const std::string& b);

// The SSID of the settings, at most 32 bytes.
std::string SettingsSsid(const WLANPROFILE& settings);

// A text field of a record: up to its first NUL, never past its size.
template <std::size_t N>
std::string FieldText(const char (&field)[N]) {
  std::size_t length = 0;
  while (length < N && field[length] != '\0') ++length;
  return std::string(field, length);
}

}  // namespace dz
