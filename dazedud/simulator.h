// The simulated adapter and the machine around it: what the scenario says,
// and what the calls made so far changed. One object for the library,
// guarded by one lock. Code that calls out of the library (the agent's
// callback, posting to windows) lets the lock go first.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

#include "dazedud/scenario.h"
#include "driver/api_types.h"

namespace dz {

class Simulator {
 public:
  static Simulator& Get();

  using Lock = std::unique_lock<std::mutex>;
  Lock Acquire() { return Lock(mutex_); }

  // Replaces the scenario and restarts the simulation (under the lock).
  bool LoadScenario(std::string_view text, std::string& error);

  const Scenario& scenario() const { return scenario_; }

  // The index of the present adapter whose record names it, or -1.
  int FindAdapter(const ADAPTER_RECORD& record) const;
  // Fills `record` with what the library reports for an adapter.
  static void DescribeAdapter(const AdapterSpec& adapter, ADAPTER_RECORD& record);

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

 private:
  Simulator();
  void Restart();

  std::mutex mutex_;
  Scenario scenario_;
};

}  // namespace dz
