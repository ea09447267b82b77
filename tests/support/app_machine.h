// A simulated machine with the utility installed: the program folder with
// its settings file, the US English language file and the substitute
// driver library (this build's), and the library's control calls.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "dazedud/control.h"
#include "driver/records/profile.h"
#include "driver/records/status.h"
#include "platform/headless/harness.h"
#include "tests/support/fake_config_window.h"

namespace qe::test {

class AppMachine : public headless::Harness {
 public:
  AppMachine();
  ~AppMachine();

  static constexpr const char* kProgramPath = "C:\\Program Files\\Qentra\\QeUI.exe";
  static constexpr const char* kSettingsPath = "C:\\Program Files\\Qentra\\QeUI.ini";
  static constexpr const char* kLibraryPath = "C:\\Program Files\\Qentra\\DaZEDUD.dll";

  void WriteSettings(std::string_view ini) { WriteFile(kSettingsPath, ini); }
  // Loads a scenario into the installed library; fails the test when it
  // does not parse.
  void LoadScenario(std::string_view text);
  // Loads a scenario and returns the library's complaint ("" when loaded).
  std::string ScenarioError(std::string_view text);
  // Moves the library's own clock, not the machine's.
  void AdvanceLibraryClock(std::uint32_t milliseconds);
  void RemoveLibrary() { RemoveFile(kLibraryPath); }

  // The library's radio environment (networks named by BSSID text).
  // Adds or replaces a network from the keys of a [network] section; fails
  // the test when the library refuses it.
  void SetNetwork(std::string_view section);
  // The same, returning the library's complaint ("" when taken).
  std::string NetworkError(std::string_view section);
  bool RemoveNetwork(const std::string& bssid);
  bool SetNetworkRssi(const std::string& bssid, std::int32_t rssi);
  void SetHardwareRadio(bool on);

  // The library's stores. Restarting keeps the state folder's files and
  // reads them again, as a new start of the library would.
  void RestartLibrary();
  std::filesystem::path StateFolder() const;
  // Stores a profile (and makes it the active one) through the library's
  // entry points, e.g. before the utility starts; fails the test when the
  // library refuses.
  void StoreProfile(const WLANPROFILE& profile, bool active = false);
  // A registry value the library holds: false when there is none.
  bool RegValue(const std::string& name, std::uint32_t& type, std::string& data) const;
  // The machine around the connection (control.h); each returns whether
  // the library took it.
  bool SetAdapterPresent(std::uint32_t index, bool present);
  bool LoseLink();
  bool Suspend();
  bool Resume(std::uint32_t notReadyMs);
  bool InjectIcvErrors();
  bool SendAironetMessage(const std::string& text);
  bool SendDiagProfile(std::uint32_t value);
  bool PressWpsButton();
  // An entry point or control call of the installed library, for a test to
  // call directly (e.g. to store settings before the utility starts).
  template <typename Function>
  Function Entry(const char* name) const {
    return reinterpret_cast<Function>(LibrarySymbol(name));
  }
  void* LibrarySymbol(const char* name) const;
  // The link as the library reports it (all groups of the status record).
  WLAN_STATUS LinkStatus() const;

  // Starts the utility as a new process with a fresh set of process-wide
  // values, as a real process start would have.
  headless::Process Start(const std::string& arguments = "");
  // Lets the process run until its agent has finished starting.
  void RunStartUp();
  // The agent window, or nullptr.
  plat::Hwnd Agent() const { return FindWindow("Qentra Utility"); }
  // Chooses Exit from the tray and waits for the process to end.
  void Exit(const headless::Process& process);

  std::string CallLog() const;
  void ClearCallLog() const;
  // Lines of the call log that name `entryPoint`.
  std::size_t CountCalls(std::string_view entryPoint) const;

  // From now on the agent's configuration window is a test window made
  // from this setup; WindowCalls() lists what the agent asked of it.
  FakeConfigWindow::Setup& UseTestWindow();
  std::vector<std::string> WindowCalls() const;

 private:
  void* library_ = nullptr;
  QEDZ_HOST host_{};
  std::vector<headless::Process> started_;
  std::shared_ptr<FakeConfigWindow::Setup> window_;
};

}  // namespace qe::test
