// Wi-Fi Protected Setup runs of the adapter. A run starts with the
// adapter's own button (a push-button run as enrollee) or with
// QEWL_SetWPSMode (push button or PIN, as enrollee or registrar) and moves
// through the status codes of the WPS status word on the library's clock:
//
//   push button    2 scanning for an access point whose registrar is
//                  selected for a push button; none: 0x102, more than one:
//                  0x101, scanning again until the walk time (120 s) ends
//                  in 0x204
//   PIN            2 scanning for the chosen access point (its BSSID, or
//                  its SSID, or any whose registrar asks for a PIN)
//   then           3, 4, 5, 6, 17 association and EAP start; as enrollee
//                  18, 19, 21, 22, 23, 24, 25, 26, 27 (M1 to M8); as
//                  registrar 34, 35, 38, 39, 40, 41, 42, 43
//   success        15: the access point's network settings are stored as
//                  the WPS credential table (QEWL_ReadWPSProfile,
//                  QEWL_QueryWPSProfile)
//   failures       0x106 a PIN the other side does not take (after M4 as
//                  enrollee, M5 as registrar), 0x103 an access point whose
//                  setup is locked refuses a PIN run, 0x204 a network
//                  whose settings WPS cannot carry (802.1X, WAPI)
//
// The code a run ends with stays until the next run; QEWL_WPSDisconnect
// ends a run with code 1 (idle). Every function runs under the simulator's
// lock.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dazedud/world/network_description.h"
#include "driver/records/profile.h"
#include "driver/records/wps.h"

namespace dz {

class Simulator;

struct WpsRunState {
  bool running = false;
  bool pin = false;        // a PIN run (bit 28 of the status word)
  bool registrar = false;  // the adapter is the registrar
  std::uint32_t code = 0;  // 0: no run yet
  std::int64_t startedMs = 0;
  std::int64_t nextStepMs = -1;
  std::size_t step = 0;
  // What the run was asked for: a PIN, an access point by BSSID or SSID.
  std::string pinText;
  MacAddress wantedBssid{};
  std::string wantedSsid;
  // The access point the run talks to.
  MacAddress apBssid{};
  std::uint8_t apChannel = 0;
  std::vector<WPS_CREDENTIAL> received;
  // The adapter's button was pressed and nobody asked yet.
  bool buttonPressed = false;
};

// What the WPS page sets for its runs: whether the adapter chooses the
// access point itself, whether it adds the WPS element to its association
// requests and to its probe requests, and the phy type it prefers (0-2).
// Kept as given until the simulation restarts; the simulated runs do not
// depend on them.
struct WpsPreferences {
  std::int32_t autoSelect = 0;
  std::int32_t associateIe = 0;
  std::int32_t probeRequestIe = 0;
  std::int32_t preferredPhy = 0;
};

// Starts a run from a WPS configuration as QEWL_SetWPSMode passes it.
// False when the adapter cannot run one (no adapter, radio off, driver not
// ready) or the configuration names no method.
bool StartWpsRun(Simulator& sim, const WPS_CONFIG& config, std::int64_t nowMs);

// The adapter's own button: a push-button run as enrollee.
bool PressWpsButton(Simulator& sim, std::int64_t nowMs);

// Ends a run in progress with code 1 (idle).
void StopWpsRun(Simulator& sim);

// Runs the steps due by `nowMs`.
void CatchUpWpsRun(Simulator& sim, std::int64_t nowMs);

// The status word now: the code, with bit 28 for a PIN run.
WPS_STATUS WpsStatusWord(const Simulator& sim);

// The profile a credential stands for, to connect with.
WLANPROFILE ProfileForCredential(const WPS_CREDENTIAL& credential);

}  // namespace dz
