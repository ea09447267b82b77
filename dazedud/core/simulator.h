// The simulated adapter and the machine around it: what the scenario says,
// and what the calls made so far changed. One object for the library,
// guarded by one lock. Code that calls out of the library (the agent's
// callback, posting to windows) lets the lock go first.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "dazedud/core/library_thread.h"
#include "dazedud/link/certificate_checks.h"
#include "dazedud/link/link_state.h"
#include "dazedud/stores/stores.h"
#include "dazedud/world/channels.h"
#include "dazedud/world/scenario.h"
#include "dazedud/wps/wps_run.h"
#include "driver/api_types.h"

namespace dz {

// What an adapter runs with now; starts as the scenario gives it.
struct AdapterState {
  std::int32_t wirelessMode = 0;
  std::int32_t countryRegion24 = 0;
  std::int32_t countryRegion5 = 0;
  bool softwareRadioOn = true;
  bool hardwareRadioOn = true;
  bool present = true;
  // The driver's operating mode and the stored one.
  std::int32_t opMode = 0;
  std::int32_t storedOpMode = 0;
  // Applied with QEWL_SetAdvanceSetting: B/G protection (0 automatic, 1 on,
  // 2 off) and TX burst.
  std::int32_t bgProtection = 0;
  bool txBurst = false;
};

// A network in the adapter's list: its scan-list entry as last seen.
struct ListedBss {
  MacAddress bssid{};
  std::vector<std::uint8_t> entry;  // fixed part, fixed fields, elements
  std::int64_t lastSeenMs = 0;
};

struct ScanState {
  bool running = false;
  std::int64_t doneAtMs = 0;
  std::vector<SITE_SURVEY_CALLBACK> callbacks;
  std::shared_ptr<LibraryThread> current;
  // Threads started and not yet joined.
  LibraryThreads threads;
};

// Who manages the adapter (QEWL_IsZeroConfig): this library's supplicant or
// the operating system's own wireless service. The program hands the
// adapter over by writing the registry value "NetworkType" and letting go
// of it (QEWL_Release); it takes it back by selecting it again
// (QEWL_AdapterSelect) after it let go of it while the service managed it.
struct ZeroConfigState {
  bool systemManages = false;
  bool letGo = false;
};

class Simulator {
 public:
  static Simulator& Get();
  ~Simulator();

  using Lock = std::unique_lock<std::mutex>;
  Lock Acquire() { return Lock(mutex_); }

  // Replaces the scenario and restarts the simulation (under the lock; stop
  // the scans first, see radio.h).
  bool LoadScenario(std::string_view text, std::string& error);

  const Scenario& scenario() const { return scenario_; }

  // Restarts the simulation with the scenario it has, as the library
  // starts: the adapters as the scenario gives them, the stores read again
  // from the state folder (under the lock; stop the scans first).
  void Restart();

  // The index of the present adapter whose record names it, or -1.
  int FindAdapter(const ADAPTER_RECORD& record) const;
  // Fills `record` with what the library reports for an adapter.
  static void DescribeAdapter(const AdapterDescription& adapter, ADAPTER_RECORD& record);

  // The adapter the driver calls are about: the selected one while it is
  // present, before a selection the first present one; null when none is.
  const AdapterDescription* CurrentAdapter() const;
  AdapterState* CurrentState();
  const AdapterState* CurrentState() const;
  // The current adapter's channel capabilities and regions.
  RadioCapabilities Capabilities() const;

  // The driver answers: an adapter is present, the machine awake and the
  // driver's start-up delay over.
  bool DriverReady(std::int64_t nowMs) const;
  // Both radio switches of the current adapter are on.
  bool RadioOn() const;
  // Turn the current adapter's hardware switch and its software radio.
  // When the radio goes off the link drops (the agent hears of it), the
  // adapter's list empties and the hosted network stops.
  void SetHardwareRadio(bool on, std::int64_t nowMs);
  void SetSoftwareRadio(bool on, std::int64_t nowMs);

  // The hand-over and take-back of the adapter (ZeroConfigState).
  void HandOverToSystem();
  void SupplicantLetGo();
  void AdapterSelected();

  // The window that hears about scans: the agent's.
  plat::Hwnd NotifyWindow() const { return callbackWindow ? callbackWindow : window; }

  // The program that initialised the library.
  plat::Hwnd window = nullptr;
  bool initialised = false;
  // The adapter the program selected, its callback, and whether the
  // library's supplicant holds the adapter.
  int selectedAdapter = -1;
  QS_CALLBACK callback = nullptr;
  plat::Hwnd callbackWindow = nullptr;
  bool supplicantAttached = false;
  // The driver reports itself initialised from this time on.
  std::int64_t readyAtMs = 0;

  // Per adapter of the scenario, in its order.
  std::vector<AdapterState> adapterStates;
  // The networks in range: the scenario's, as the control calls changed them.
  std::vector<NetworkDescription> networks;
  // The users the authentication servers know, as password changes left
  // them.
  std::vector<AccountDescription> accounts;
  // The adapter's list of networks and when a scan last filled it.
  std::vector<ListedBss> bssList;
  std::int64_t lastScanMs = -1;
  // The radio came on (or the simulation started) at this time.
  std::int64_t radioOnSinceMs = 0;
  ScanState scan;
  // What the library stores (stores.h).
  Stores stores;
  // The system's certificate stores, read from the scenario's files.
  SystemCertificates certificates;

  // The connection and the callbacks on their way to the agent (link.h,
  // events.h), the hosted network, and the machine's sleep.
  LinkState link;
  EventState events;
  HostedNetworkState hosted;
  // The WPS run and the page's preferences for runs (wps_run.h).
  WpsRunState wps;
  WpsPreferences wpsPreferences;
  bool asleep = false;
  ZeroConfigState zeroConfig;
  // QEWL_RunOnceInitConfigTool has reported the installer's choice.
  bool configToolReported = false;
  // The library's EAP configuration dialog is open until this time, then
  // tells the program's window (-1: none open; events.h).
  std::int64_t eapDialogEndsMs = -1;

 private:
  Simulator();
  void RadioChanged(bool wasOn, std::int64_t nowMs);

  std::mutex mutex_;
  Scenario scenario_;
};

}  // namespace dz
