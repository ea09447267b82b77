/*
 * Simulates a WPS run, push-button or PIN, as enrollee or registrar, with all state kept in
 * sim.wps. StartWpsRun or PressWpsButton drops the current link, resets the run and schedules a
 * first scan. CatchUpWpsRun then replays each event that has come due: either a Search for a
 * single matching access point, or a Step through the fixed code list of the chosen role. The
 * run's code field is also the status that WpsStatusWord reports. Finish turns the access point's
 * settings into a credential and stores it, and ProfileForCredential maps a credential back into a
 * connection profile.
 */
#include "dazedud/wps/wps_run.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <span>

#include "dazedud/core/simulator.h"
#include "dazedud/link/link.h"
#include "dazedud/world/radio.h"
#include "driver/profile_values.h"

namespace dz {
namespace {

// Status codes.
constexpr std::uint32_t kIdle = 1;
constexpr std::uint32_t kScanning = 2;
// Finish sets this after storing a credential. Of the codes from 0x101 up, kNoPbcAp and
// kTooManyPbcAps only mark a push-button search still under way; the others end the run.
constexpr std::uint32_t kCredentialReceived = 15;
constexpr std::uint32_t kTooManyPbcAps = 0x101;
constexpr std::uint32_t kNoPbcAp = 0x102;
constexpr std::uint32_t kEapFail = 0x103;
constexpr std::uint32_t kPinMismatch = 0x106;
constexpr std::uint32_t kProcessFailed = 0x204;

// config.method must equal one of these exactly; any other value makes StartWpsRun fail.
constexpr std::uint32_t kMethodPin = 0x10000000;
constexpr std::uint32_t kMethodPbc = 0x20000000;
constexpr std::uint8_t kRoleRegistrar = 2;
// Device password ids a selected registrar announces.
constexpr std::uint16_t kPasswordIdPin = 0x0000;
constexpr std::uint16_t kPasswordIdPushButton = 0x0004;

// A push-button run looks for its access point this long (the walk time).
constexpr std::int64_t kWalkTimeMs = 120000;
// Steps are 250 ms apart. The enrollee's 14 codes finish 3500 ms after the access point is found,
// and the registrar's 13 codes finish after 3250 ms.
constexpr std::int64_t kExchangeStepMs = 250;
constexpr std::int64_t kShortestScanMs = 500;

// Association and EAP start, then the messages of each role; the PIN is
// checked after the step at kPinCheck*.
constexpr std::uint32_t kEnrolleeSteps[] = {3, 4, 5, 6, 17, 18, 19, 21, 22, 23, 24, 25, 26, 27};
constexpr std::uint32_t kRegistrarSteps[] = {3, 4, 5, 6, 17, 34, 35, 38, 39, 40, 41, 42, 43};
// Step compares the PIN while this code is current, so a mismatch ends the run before the next
// code is set.
constexpr std::uint32_t kEnrolleePinCheck = 22;
constexpr std::uint32_t kRegistrarPinCheck = 39;

// WPS credential types (the credential record's authType and encrType).
constexpr std::uint32_t kWpsAuthOpen = 0x0001;
constexpr std::uint32_t kWpsAuthWpaPsk = 0x0002;
constexpr std::uint32_t kWpsAuthShared = 0x0004;
constexpr std::uint32_t kWpsAuthWpa = 0x0008;
constexpr std::uint32_t kWpsAuthWpa2 = 0x0010;
constexpr std::uint32_t kWpsAuthWpa2Psk = 0x0020;
constexpr std::uint32_t kWpsEncrNone = 0x0001;
constexpr std::uint32_t kWpsEncrWep = 0x0002;
constexpr std::uint32_t kWpsEncrTkip = 0x0004;
constexpr std::uint32_t kWpsEncrAes = 0x0008;

// Never under 500 ms; for example, a scenario scan time of 100 gives 500.
std::int64_t ScanTimeMs(const Simulator& sim) {
  return std::max<std::int64_t>(sim.scenario().scan.timeMs, kShortestScanMs);
}

std::span<const std::uint32_t> Exchange(const WpsRunState& run) {
  if (run.registrar) return kRegistrarSteps;
  return kEnrolleeSteps;
}

// A nextStepMs of -1 ends CatchUpWpsRun's loop, which only runs events with a non-negative time.
void End(WpsRunState& run, std::uint32_t code) {
  run.code = code;
  run.running = false;
  run.nextStepMs = -1;
}

const NetworkDescription* FindNetwork(const Simulator& sim, const MacAddress& bssid) {
  for (const NetworkDescription& network : sim.networks) {
    if (network.bssid == bssid) return &network;
  }
  return nullptr;
}

bool RegistrarAsks(const NetworkDescription& network, std::uint16_t passwordId) {
  return network.wps.enabled && network.wps.selectedRegistrar &&
         network.wps.devicePasswordId == passwordId;
}

// The access points a search finds now.
std::vector<const NetworkDescription*> Candidates(const Simulator& sim, const WpsRunState& run) {
  std::vector<const NetworkDescription*> found;
  const bool byBssid = run.wantedBssid != MacAddress{};
  for (const NetworkDescription& network : sim.networks) {
    if (!network.wps.enabled || network.adHoc || !AdapterHears(sim, network)) continue;
    if (!run.pin) {
      if (RegistrarAsks(network, kPasswordIdPushButton) && !network.wps.apSetupLocked) {
        found.push_back(&network);
      }
    } else if (byBssid) {
      if (network.bssid == run.wantedBssid) found.push_back(&network);
    } else if (!run.wantedSsid.empty()) {
      if (network.ssid == run.wantedSsid) found.push_back(&network);
    } else if (RegistrarAsks(network, kPasswordIdPin) || run.registrar) {
      found.push_back(&network);
    }
  }
  return found;
}

// Upper-case digits, two per byte; for example, {0x0A, 0xFF} gives "0AFF".
std::string HexText(const std::vector<std::uint8_t>& bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (const std::uint8_t byte : bytes) {
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0x0F];
  }
  return text;
}

std::uint32_t EncryptionOf(const NetworkDescription& network) {
  const bool tkip = std::find(network.pairwise.begin(), network.pairwise.end(), Cipher::kTkip) !=
                    network.pairwise.end();
  const bool ccmp = std::find(network.pairwise.begin(), network.pairwise.end(), Cipher::kCcmp) !=
                    network.pairwise.end();
  // For example, a network offering both TKIP and CCMP gives 0x0004 | 0x0008 = 0x000C.
  return (tkip ? kWpsEncrTkip : 0) | (ccmp ? kWpsEncrAes : 0);
}

// The network's settings as a WPS credential; false for the kinds WPS does
// not carry.
bool CredentialFor(const NetworkDescription& network, const MacAddress& station,
                   WPS_CREDENTIAL& out) {
  // The SSID is cut to 32 bytes and the station's MAC is copied in.
  out = WPS_CREDENTIAL{};
  out.ssidLength = static_cast<std::uint32_t>(std::min<std::size_t>(network.ssid.size(), 32));
  std::memcpy(out.ssid, network.ssid.data(), out.ssidLength);
  std::memcpy(out.macAddress, station.data(), sizeof out.macAddress);
  std::string key;
  switch (network.security) {
    case Security::kOpen:
      out.authType = kWpsAuthOpen;
      out.encrType = kWpsEncrNone;
      break;
    case Security::kWep:
      out.authType = network.wepAuth == WepAuth::kShared ? kWpsAuthShared : kWpsAuthOpen;
      out.encrType = kWpsEncrWep;
      out.keyIndex = network.wepKeyIndex;
      key = HexText(network.wepKey);
      break;
    case Security::kWpaPsk:
      out.authType = kWpsAuthWpaPsk;
      break;
    case Security::kWpa2Psk:
      out.authType = kWpsAuthWpa2Psk;
      break;
    case Security::kWpaWpa2Psk:
      out.authType = kWpsAuthWpaPsk | kWpsAuthWpa2Psk;
      break;
    default:
      return false;
  }
  // Only the PSK kinds leave encrType at 0 after the switch. This fills in their ciphers and their
  // key: the passphrase if there is one, otherwise the raw PSK as hex text.
  if (out.encrType == 0) {
    out.encrType = EncryptionOf(network);
    key = network.passphrase.empty() ? HexText(network.psk) : network.passphrase;
  }
  // The key is cut to the size of the credential's key buffer.
  out.keyLength = static_cast<std::uint32_t>(std::min<std::size_t>(key.size(), sizeof out.key));
  std::memcpy(out.key, key.data(), out.keyLength);
  return true;
}

// Fails without a current adapter or for a security kind that WPS does not carry. Otherwise
// exactly one credential is stored before the run ends.
void Finish(Simulator& sim, const NetworkDescription& network) {
  WpsRunState& run = sim.wps;
  const AdapterDescription* adapter = sim.CurrentAdapter();
  WPS_CREDENTIAL credential{};
  if (!adapter || !CredentialFor(network, adapter->currentMac, credential)) {
    End(run, kProcessFailed);
    return;
  }
  run.received = {credential};
  sim.stores.StoreReceivedCredentials(run.received);
  End(run, kCredentialReceived);
}

void Search(Simulator& sim, std::int64_t at) {
  WpsRunState& run = sim.wps;
  const std::vector<const NetworkDescription*> found = Candidates(sim, run);
  // Exactly one candidate starts the exchange; none or several means keep searching.
  if (found.size() == 1) {
    const NetworkDescription& network = *found.front();
    // A PIN run against a setup-locked access point fails at once.
    if (run.pin && network.wps.apSetupLocked) {
      End(run, kEapFail);
      return;
    }
    run.apBssid = network.bssid;
    run.apChannel = static_cast<std::uint8_t>(network.channel);
    run.step = 0;
    run.code = Exchange(run)[0];
    run.nextStepMs = at + kExchangeStepMs;
    return;
  }
  // A match is checked before the timeout, so a single candidate found exactly at 120000 ms still
  // starts the exchange. The walk time also bounds PIN runs.
  if (at - run.startedMs >= kWalkTimeMs) {
    End(run, kProcessFailed);
    return;
  }
  // A PIN run keeps its kScanning code while it searches.
  if (!run.pin) run.code = found.empty() ? kNoPbcAp : kTooManyPbcAps;
  run.nextStepMs = at + ScanTimeMs(sim);
}

void Step(Simulator& sim, std::int64_t at) {
  WpsRunState& run = sim.wps;
  const NetworkDescription* network = FindNetwork(sim, run.apBssid);
  // The run fails if the chosen access point is gone from sim.networks or out of range.
  if (!network || !AdapterHears(sim, *network)) {
    End(run, kProcessFailed);
    return;
  }
  const std::uint32_t pinCheck = run.registrar ? kRegistrarPinCheck : kEnrolleePinCheck;
  if (run.pin && run.code == pinCheck && run.pinText != network->wps.pin) {
    End(run, kPinMismatch);
    return;
  }
  const auto steps = Exchange(run);
  // Once the last code has been shown for one step, the next call finishes the run.
  if (++run.step >= steps.size()) {
    Finish(sim, *network);
    return;
  }
  run.code = steps[run.step];
  run.nextStepMs = at + kExchangeStepMs;
}

bool Start(Simulator& sim, bool pin, bool registrar, std::int64_t nowMs) {
  // On failure the run state is left untouched.
  if (!sim.DriverReady(nowMs) || !sim.RadioOn()) return false;
  // The adapter leaves its network to talk to the access point.
  DropLink(sim, nowMs, 1, true);
  WpsRunState& run = sim.wps;
  // The button flag survives the reset, so a StartWpsRun call keeps any earlier press.
  const bool pressed = run.buttonPressed;
  run = WpsRunState{};
  run.buttonPressed = pressed;
  run.running = true;
  run.pin = pin;
  run.registrar = registrar;
  run.code = kScanning;
  run.startedMs = nowMs;
  run.nextStepMs = nowMs + ScanTimeMs(sim);
  return true;
}

}  // namespace

bool StartWpsRun(Simulator& sim, const WPS_CONFIG& config, std::int64_t nowMs) {
  const bool pin = config.method == kMethodPin;
  if (!pin && config.method != kMethodPbc) return false;
  if (!Start(sim, pin, config.role == kRoleRegistrar, nowMs)) return false;
  WpsRunState& run = sim.wps;
  // The PIN is read up to its first NUL, or the whole array if it has none.
  run.pinText.assign(reinterpret_cast<const char*>(config.PIN),
                     strnlen(reinterpret_cast<const char*>(config.PIN), sizeof config.PIN));
  // A default MacAddress here makes Candidates match by SSID or registrar instead of BSSID.
  std::memcpy(run.wantedBssid.data(), config.BSSID, sizeof config.BSSID);
  const std::size_t ssidLength = std::min<std::size_t>(config.SSID.SsidLength, 32);
  run.wantedSsid.assign(reinterpret_cast<const char*>(config.SSID.Ssid), ssidLength);
  return true;
}

bool PressWpsButton(Simulator& sim, std::int64_t nowMs) {
  // A button press always runs push-button as enrollee.
  if (!Start(sim, false, false, nowMs)) return false;
  sim.wps.buttonPressed = true;
  return true;
}

void StopWpsRun(Simulator& sim) {
  // A run that has already ended keeps its final code, so its result stays readable.
  if (sim.wps.running) End(sim.wps, kIdle);
}

void CatchUpWpsRun(Simulator& sim, std::int64_t nowMs) {
  WpsRunState& run = sim.wps;
  // Each event runs at its own scheduled time, not at nowMs, so a late call replays scans and
  // steps in order. For example, steps due at 1000 and 1250 both run when nowMs is 1300.
  while (run.running && run.nextStepMs >= 0 && run.nextStepMs <= nowMs) {
    const std::int64_t at = run.nextStepMs;
    if (!sim.CurrentAdapter() || !sim.RadioOn()) {
      End(run, kProcessFailed);
    } else if (run.apBssid == MacAddress{}) {
      Search(sim, at);
    } else {
      Step(sim, at);
    }
  }
}

WPS_STATUS WpsStatusWord(const Simulator& sim) {
  WPS_STATUS status{0};
  status.SetCode(sim.wps.code);
  status.SetPinRun(sim.wps.pin ? 1 : 0);
  return status;
}

WLANPROFILE ProfileForCredential(const WPS_CREDENTIAL& c) {
  WLANPROFILE p{};
  p.SSID.SsidLength = std::min<std::uint32_t>(c.ssidLength, 32);
  std::memcpy(p.SSID.Ssid, c.ssid, p.SSID.SsidLength);
  p.enumNetworkType = kNetworkInfrastructure;
  p.enumPreamType = kPreambleAutomatic;
  // Bits are tested strongest first, so a mixed credential with authType 0x0022 becomes WPA2-PSK,
  // and encrType 0x000C becomes AES.
  if (c.authType & kWpsAuthWpa2Psk) {
    p.enumAuthenMode = kAuthWpa2Psk;
  } else if (c.authType & kWpsAuthWpaPsk) {
    p.enumAuthenMode = kAuthWpaPsk;
  } else if (c.authType & kWpsAuthWpa2) {
    p.enumAuthenMode = kAuthWpa2;
  } else if (c.authType & kWpsAuthWpa) {
    p.enumAuthenMode = kAuthWpa;
  } else if (c.authType & kWpsAuthShared) {
    p.enumAuthenMode = kAuthSharedKey;
  } else {
    p.enumAuthenMode = kAuthOpenSystem;
  }
  if (c.encrType & kWpsEncrAes) {
    p.enumEncryStatus = kEncryAes;
  } else if (c.encrType & kWpsEncrTkip) {
    p.enumEncryStatus = kEncryTkip;
  } else if (c.encrType & kWpsEncrWep) {
    p.enumEncryStatus = kEncryWep;
  } else {
    p.enumEncryStatus = kEncryNone;
  }
  const std::size_t keyLength = std::min<std::size_t>(c.keyLength, sizeof c.key);
  const std::string key(reinterpret_cast<const char*>(c.key), keyLength);
  // The key counts as hex only if it is non-empty and every character is a hex digit.
  const bool hex = !key.empty() && std::all_of(key.begin(), key.end(), [](char ch) {
    return std::isxdigit(static_cast<unsigned char>(ch)) != 0;
  });
  // A key index outside 1-4 falls back to 1.
  p.wepDefaultKey = c.keyIndex >= 1 && c.keyIndex <= 4 ? static_cast<std::int32_t>(c.keyIndex) : 1;
  if (p.enumEncryStatus == kEncryWep) {
    // The WEP key goes into the slot of the default key; for example, keyIndex 3 fills WEPKey3. At
    // most 63 bytes are copied, so the zeroed last byte remains.
    char(*const keys[])[64] = {&p.WEPKey1, &p.WEPKey2, &p.WEPKey3, &p.WEPKey4};
    std::int32_t* const types[] = {&p.WEPKey1Type, &p.WEPKey2Type, &p.WEPKey3Type, &p.WEPKey4Type};
    const std::size_t slot = static_cast<std::size_t>(p.wepDefaultKey - 1);
    std::memcpy(*keys[slot], key.data(), std::min(key.size(), sizeof p.WEPKey1 - 1));
    *types[slot] = hex ? 0 : 1;
  } else if (p.enumEncryStatus != kEncryNone) {
    std::memcpy(p.chPskKey, key.data(), key.size());
    p.nPskKeyLen = static_cast<std::int32_t>(key.size());
    // Hex type applies only to 64 hex digits, so the passphrase "0123456789" is stored as type 1.
    p.nPskKeyType = hex && key.size() == 64 ? 0 : 1;
  }
  return p;
}

}  // namespace dz
