// What the simulation starts from: the machine the program runs on, the
// adapters plugged into it and the networks in range. Read from a scenario
// file (syntax in scenario_text.h); the library embeds a default one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dazedud/stores/profile_store.h"
#include "dazedud/stores/sso_store.h"
#include "driver/records/profile.h"
#include "dazedud/world/network_description.h"

namespace dz {

struct MachineDescription {
  // OS generation code (QEWL_GetWinOS).
  std::int32_t os = 10;
  bool wow64 = false;
  bool admin = true;
  bool moreThanOneUser = false;
  // The operating system's own wireless service manages the adapter when
  // the simulation starts.
  bool zeroConfig = false;
  // The newer systems' WLAN AutoConfig service ("Wlansvc") runs.
  bool wlanServiceRuns = true;
  // Standard users may change profiles, and the advanced settings.
  bool standardUserProfiles = false;
  bool standardUserAdvanced = false;
  // The library's EAP configuration dialog: the user confirms it (else
  // cancels it) this long after it opens.
  bool eapDialogConfirms = true;
  std::uint32_t eapDialogMs = 2000;
  // The driver reports "not initialised" for this long after start,
  // insertion and resume.
  std::uint32_t initDelayMs = 0;
  // Where the library keeps its stores (stores.h); empty: beside the
  // library file.
  std::string stateFolder;
  // The installer's choice of configuration tool, reported once by
  // QEWL_RunOnceInitConfigTool: 0 the system's service, 1 this utility,
  // -1 none.
  std::int32_t installerConfigTool = -1;
  // The single sign-on settings while the state folder has none stored.
  SsoStore sso;
  // Certificate files of the system's stores: "MY" (the user's own, with
  // their keys) and "ROOT" (trusted authorities).
  std::vector<std::string> myCertificates;
  std::vector<std::string> rootCertificates;
};

struct AdapterDescription {
  std::string name;
  std::string hardwareId;
  std::string instance;
  std::string location;
  std::string manufacturer;
  std::uint32_t kind = 1;
  bool present = true;

  // The adapter's own properties.
  MacAddress mac{0x02, 0x1A, 0x2B, 0x30, 0x90, 0x01};
  MacAddress currentMac{0x02, 0x1A, 0x2B, 0x30, 0x90, 0x01};
  std::int32_t deviceModel = 5;
  std::string driverDesc;  // the adapter's name when not given
  std::string driverName = "drivers\\qe3090n.sys";
  std::string driverVersion = "3.2.7.0";
  std::uint8_t eepromVersion[2] = {1, 2};    // major, minor
  std::uint8_t firmwareVersion[2] = {4, 3};  // major, minor
  bool supports11a = true;
  bool supports11n = true;
  bool supportsApMode = true;
  // An ad hoc network of its own may use WPA2 with AES.
  bool adHocWpa2Aes = true;
  std::int32_t wirelessMode = 5;
  std::int32_t countryRegion24 = 1;
  std::int32_t countryRegion5 = 1;
  bool countryRegion24Selectable = true;
  bool countryRegion5Selectable = true;
  bool softwareRadioOn = true;
  bool hardwareRadioOn = true;
  std::uint32_t txPower = 100;  // percent of the maximum
  // Added to every signal percentage the driver reports (QEWL_RssiToPercent
  // and the status record), without keeping it within 0-100: a driver
  // whose conversion is off.
  std::int32_t signalPercentOffset = 0;
  bool powerSave = false;
  // 802.11h spectrum management (QEWL_CheckIEEE80211H).
  bool ieee80211h = false;
  // Operating mode of the driver and the one stored for it: 0 station,
  // 1 access point, 2 access point and client.
  std::int32_t opMode = 0;
  std::int32_t storedOpMode = 0;
  // The hosted network starts when asked (OS generation 12 and later), and
  // these stations join it once it runs.
  bool hostedNetworkWorks = true;
  std::vector<MacAddress> hostedPeers;
};

// EAP methods as an account allows them (bit per profile method code:
// 0 PEAP, 1 TLS, 2 TTLS, 3 EAP-FAST, 4 MD5, 5 LEAP).
inline constexpr std::uint32_t kPasswordMethods = 0x3D;  // all but TLS

// A user known to the authentication servers of the networks around.
struct AccountDescription {
  std::string identity;  // compared ignoring letter case
  std::string password;
  std::string domain;    // when given, the profile's domain must name it
  std::uint32_t methods = kPasswordMethods;
  // The networks (by SSID) whose server knows the account; empty: all.
  std::vector<std::string> ssids;
  // The server asks for a new password before it lets the user in.
  bool passwordExpired = false;
  // TLS: the certificate file the user must present (empty: any).
  std::string clientCertificate;
};

// How the adapter scans.
struct ScanDescription {
  // A site survey ends this long after it was asked for.
  std::uint32_t timeMs = 2500;
  // The adapter also scans by itself this often (0: only when asked).
  std::uint32_t backgroundPeriodMs = 60000;
  // The library keeps networks a scan missed in its list for historyMs
  // (QEWL_CheckBssidRepositTime).
  bool keepsHistory = false;
  std::uint32_t historyMs = 15000;
};

// A profile the profile store starts with while the state folder holds
// none, and whether it is the active one.
struct StartingProfile {
  WLANPROFILE record{};
  bool active = false;
};

struct Scenario {
  MachineDescription machine;
  std::vector<AdapterDescription> adapters;
  ScanDescription scan;
  std::vector<NetworkDescription> networks;
  std::vector<AccountDescription> accounts;
  // The profile store while the state folder holds none.
  ProfileStore profiles;
};

// Reads a scenario. Unknown sections and keys and malformed values are
// errors, reported with their line ("line 3: unknown key 'oss'").
bool ParseScenario(std::string_view text, Scenario& scenario, std::string& error);

// Reads the keys of one [network] section (the "[network]" line itself may
// be left out), as the control interface receives them.
bool ParseNetworkText(std::string_view text, NetworkDescription& network, std::string& error);

// The scenario the library starts with.
std::string_view DefaultScenarioText();

}  // namespace dz
