// One network of the simulated radio environment, as a scenario's
// [network] section describes it (keys in scenario_network.cpp). Every
// value is resolved when the section is read: defaults that depend on the
// band or the security are filled in then.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace dz {

using MacAddress = std::array<std::uint8_t, 6>;

enum class Security {
  kOpen,
  kWep,
  kWpaPsk,
  kWpa2Psk,
  kWpaWpa2Psk,
  kWpaEnterprise,
  kWpa2Enterprise,
  kWpaWpa2Enterprise,
  kWpaNone,
  kCckm,
  kWapiPsk,
  kWapiCert,
};

// Cipher suites by their IEEE 802.11 suite type (00-0F-AC-n and
// 00-50-F2-n); SMS4 is WAPI's (00-14-72-1).
enum class Cipher : std::uint8_t {
  kUseGroup = 0,
  kWep40 = 1,
  kTkip = 2,
  kCcmp = 4,
  kWep104 = 5,
  kSms4 = 0x80,
};

// The WPS attributes an access point advertises (Wi-Fi Simple
// Configuration, attribute values as they go on the air).
struct WpsDescription {
  bool enabled = false;
  bool version2 = false;             // Version 1.0, or 2.0 (Version2 in the WFA extension)
  std::uint8_t state = 2;            // 1 not configured, 2 configured
  bool apSetupLocked = false;
  bool selectedRegistrar = false;
  std::uint16_t devicePasswordId = 0;  // sent with a selected registrar
  std::uint16_t configMethods = 0x0084;
  std::array<std::uint8_t, 16> uuid{};
  std::uint8_t rfBands = 0;          // 1 = 2.4 GHz, 2 = 5 GHz
  std::string deviceName = "Wireless Access Point";
  std::string manufacturer = "Unknown";
  std::string modelName = "AP";
  std::string modelNumber = "1";
  std::string serialNumber = "0";
  // The PIN the access point's registrar takes (enrollee runs) and gives
  // (registrar runs): 8 digits.
  std::string pin = "12345670";
};

struct HtDescription {
  bool enabled = false;
  bool width40 = false;              // supports 40 MHz
  std::uint8_t secondaryOffset = 0;  // 0 none, 1 above, 3 below (HT Operation coding)
  std::array<std::uint8_t, 10> rxMcs{};  // bit m of the bitmask: MCS m
  bool shortGi = false;
  bool stbc = false;
  bool greenfield = false;
};

// Cisco compatible extensions the access point announces.
struct CcxDescription {
  std::uint8_t version = 0;          // 0 = no version element
  bool aironet = false;              // the Aironet element (133)
  std::string aironetName;           // device name in it, up to 15 bytes
  bool ckipMic = false;
  bool ckipKeyPermutation = false;
};

// How a WEP access point lets stations in: open system, shared key, either
// of them, or 802.1X with keys from the authentication (dynamic WEP).
enum class WepAuth { kOpen, kShared, kBoth, kIeee8021x };

// How the network's authentication server answers an 802.1X client.
enum class AuthServer {
  kAnswers,  // checks the identity against the scenario's accounts
  kSilent,   // unreachable: the authentication times out
  kRejects,  // rejects every identity
};

struct NetworkDescription {
  MacAddress bssid{};
  std::string ssid;                  // up to 32 bytes
  bool hidden = false;               // beacons carry an empty SSID
  bool adHoc = false;
  std::int32_t channel = 0;
  std::int32_t rssi = -60;           // dBm, the middle of the wander
  std::int32_t rssiWander = 3;       // dB either side of rssi
  std::uint64_t seed = 0;
  std::uint16_t beaconInterval = 100;  // TU
  std::vector<std::uint8_t> rates;   // 500 kbit/s units, 0x80 = basic rate
  Security security = Security::kOpen;
  std::vector<Cipher> pairwise;
  Cipher group = Cipher::kUseGroup;
  WpsDescription wps;
  HtDescription ht;
  bool wmm = false;
  CcxDescription ccx;
  bool mobilityDomain = false;
  std::uint16_t mobilityDomainId = 0;
  // Further elements, each body starting with its 3-byte OUI.
  std::vector<std::vector<std::uint8_t>> vendorElements;
  // When set, these bytes are the network's elements, in place of the
  // built ones (the fixed fields still come first).
  bool rawElements = false;
  std::vector<std::uint8_t> elements;

  // What a station must know to join: the pass phrase or the 32-byte PSK
  // of a personal (WPA, WPA2, WPA-None, WAPI) network, or the WEP key at
  // its index (1-4). Without them no key matches.
  std::string passphrase;
  std::vector<std::uint8_t> psk;
  std::vector<std::uint8_t> wepKey;  // 5, 13 or 16 bytes
  std::uint8_t wepKeyIndex = 1;
  WepAuth wepAuth = WepAuth::kBoth;
  AuthServer authServer = AuthServer::kAnswers;
  // 802.1X: the certificate file the authentication server presents
  // (empty: none; a station that validates the server is not checked).
  std::string serverCertificate;
  // WAPI with certificates: the authentication server's certificate file
  // (empty: any AS certificate the station's user certificate chains to).
  std::string wapiAsCertificate;
  // The network's IPv4 subnet: its DHCP server hands out addresses from it
  // and the access point is its first address.
  std::array<std::uint8_t, 4> subnet{};
  std::uint8_t subnetPrefix = 24;
  // The traffic a connected station sees, in kbit/s received (a quarter of
  // it is sent).
  std::uint32_t trafficKbps = 800;
  // How long the key handshake (4-way or WAPI) takes once associated.
  std::uint32_t handshakeMs = 110;
};

// The network needs 802.1X authentication (enterprise kinds, CCKM, WEP
// with 802.1X).
bool UsesIeee8021x(const NetworkDescription& network);

bool RequiresPrivacy(Security security);

// "00:1A:2B:3C:4D:5E" (also with '-'); false when malformed.
bool ParseMacAddress(const std::string& text, MacAddress& out);

}  // namespace dz
