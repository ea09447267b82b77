/*
 * Builds the simulated machine. Construction places the substitute library, the certificate files
 * and the US English language file in the headless file system, loads the library with dlopen,
 * gives it the headless host and the file root, and sends adapter address lookups to it. Nearly
 * every other method looks up one exported entry point by name with Symbol and calls it, turning
 * the result code into a bool, a string or a test failure, so each of them needs the handle that
 * construction loaded. Start runs AppMain as a simulated process and keeps every process it
 * starts, so a later start can tell whether one is still running.
 */
#include "tests/support/app_machine.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "agent/tray_commands.h"
#include "driver/api_types.h"
#include "platform/clock.h"
#include "platform/headless/file_system.h"
#include "platform/kernel_objects.h"
#include "platform/process.h"
#include "platform/thread.h"
#include "platform/window.h"
#include "tests/support/dazedud_host.h"
#include "tests/support/process_globals.h"

namespace qe::test {
namespace {

// Resolves a name in the loaded library and casts it to the function pointer type T; a missing
// name is reported as a non-fatal failure and a null pointer is returned.
template <typename T>
T Symbol(void* library, const char* name) {
  void* address = dlsym(library, name);
  if (!address) ADD_FAILURE() << "the substitute library has no " << name;
  return reinterpret_cast<T>(address);
}

}  // namespace

AppMachine::AppMachine() {
  SetModulePath(kProgramPath);
  // The built substitute library is copied into the machine at kLibraryPath, the file the program
  // itself will load.
  CopyFile(QE_DAZEDUD_PATH, kLibraryPath);
  // The default world's certificate files, installed beside the library.
  const std::filesystem::path certificates = QE_SOURCE_DIR "/dazedud/certificates";
  for (const auto& file : std::filesystem::directory_iterator(certificates)) {
    // Each certificate keeps its file name under the program folder's certificates subfolder,
    // written with a backslash as paths inside the machine are.
    CopyFile(file.path(), ProgramFolder() + "certificates\\" + file.path().filename().string());
  }
  CopyFile(QE_SOURCE_DIR "/lang/Lang0409.ini", ProgramFolder() + "Languages\\Lang0409.ini");
  // The same file the program will load: one instance of the library, which
  // the test controls and gives the machine's clock, threads and queues.
  library_ = dlopen(headless::HostPath(kLibraryPath).c_str(), RTLD_NOW | RTLD_LOCAL);
  // On failure the constructor stops here with library_ null, skipping the host, file root and
  // adapter setup.
  if (!library_) {
    ADD_FAILURE() << "cannot load the substitute library: " << dlerror();
    return;
  }
  // host_ is a member, so the address given to QEDZ_SetHost stays valid after the constructor
  // returns.
  host_ = HeadlessDazedudHost();
  Symbol<int32_t (*)(const QEDZ_HOST*)>(library_, "QEDZ_SetHost")(&host_);
  Symbol<int32_t (*)(const char*)>(library_, "QEDZ_SetFileRoot")(FileRoot().c_str());
  // The machine's network adapter list knows the address the library's
  // adapter was given.
  const auto address = Symbol<int32_t (*)(const uint8_t*, uint8_t*)>(library_, "QEDZ_GetAdapterAddress");
  SetAdapterAddress([address](const std::uint8_t(&mac)[6]) -> std::string {
    std::uint8_t ip[4] = {};
    if (!address || address(mac, ip) != QEDZ_OK) return {};
    return std::to_string(ip[0]) + "." + std::to_string(ip[1]) + "." + std::to_string(ip[2]) +
           "." + std::to_string(ip[3]);
  });
}

AppMachine::~AppMachine() {
  // Removes the window factory before the library is unloaded.
  SetConfigWindowFactory(nullptr);
  if (library_) dlclose(library_);
}

// Each call replaces the setup; windows created afterwards use the new one, and the machine keeps
// a shared reference so WindowCalls can read its record.
FakeConfigWindow::Setup& AppMachine::UseTestWindow() {
  window_ = std::make_shared<FakeConfigWindow::Setup>();
  FakeConfigWindow::Install(window_);
  return *window_;
}

std::vector<std::string> AppMachine::WindowCalls() const {
  // Empty when UseTestWindow was never called.
  return window_ ? window_->calls.Calls() : std::vector<std::string>{};
}

std::size_t AppMachine::CountCalls(std::string_view entryPoint) const {
  const std::string log = CallLog();
  const std::string needle = std::string(entryPoint) + "(";
  std::size_t count = 0;
  // A hit counts only at the start of the log or right after a newline, and the name must be
  // followed by "(", so "XFoo(" and "Foo2(" do not count for "Foo"; the search resumes one
  // character past each hit.
  for (std::size_t at = log.find(needle); at != std::string::npos; at = log.find(needle, at + 1)) {
    if (at == 0 || log[at - 1] == '\n') ++count;
  }
  return count;
}

void AppMachine::LoadScenario(std::string_view text) {
  const std::string error = ScenarioError(text);
  EXPECT_EQ(error, "") << "the scenario did not load";
}

// The view is copied into a string to get a terminated text for the library. An empty result means
// loaded; a failure with no message gets a fixed text, so a failure never returns "".
std::string AppMachine::ScenarioError(std::string_view text) {
  char error[256] = {};
  const std::string copy(text);
  const auto load = Symbol<int32_t (*)(const char*, char*, uint32_t)>(library_, "QEDZ_LoadScenario");
  const bool loaded = load(copy.c_str(), error, sizeof error) == QEDZ_OK;
  return loaded ? std::string() : std::string(error[0] ? error : "failed without a reason");
}

void AppMachine::SetNetwork(std::string_view section) {
  const std::string error = NetworkError(section);
  EXPECT_EQ(error, "") << "the network was not taken";
}

// The same pattern as ScenarioError, for a [network] section.
std::string AppMachine::NetworkError(std::string_view section) {
  char error[256] = {};
  const std::string copy(section);
  const auto set = Symbol<int32_t (*)(const char*, char*, uint32_t)>(library_, "QEDZ_SetNetwork");
  const bool taken = set(copy.c_str(), error, sizeof error) == QEDZ_OK;
  return taken ? std::string() : std::string(error[0] ? error : "failed without a reason");
}

bool AppMachine::RemoveNetwork(const std::string& bssid) {
  // False for any result other than QEDZ_OK.
  return Symbol<int32_t (*)(const char*)>(library_, "QEDZ_RemoveNetwork")(bssid.c_str()) == QEDZ_OK;
}

bool AppMachine::SetNetworkRssi(const std::string& bssid, std::int32_t rssi) {
  const auto set = Symbol<int32_t (*)(const char*, int32_t)>(library_, "QEDZ_SetNetworkRssi");
  return set(bssid.c_str(), rssi) == QEDZ_OK;
}

void AppMachine::SetHardwareRadio(bool on) {
  // A radio switch the library refuses fails the test rather than returning false.
  EXPECT_EQ(Symbol<int32_t (*)(int32_t)>(library_, "QEDZ_SetHardwareRadio")(on ? 1 : 0), QEDZ_OK);
}

bool AppMachine::SetAdapterPresent(std::uint32_t index, bool present) {
  const auto set = Symbol<int32_t (*)(uint32_t, int32_t)>(library_, "QEDZ_SetAdapterPresent");
  return set(index, present ? 1 : 0) == QEDZ_OK;
}

bool AppMachine::LoseLink() { return Symbol<int32_t (*)()>(library_, "QEDZ_LoseLink")() == QEDZ_OK; }

bool AppMachine::Suspend() { return Symbol<int32_t (*)()>(library_, "QEDZ_Suspend")() == QEDZ_OK; }

bool AppMachine::Resume(std::uint32_t notReadyMs) {
  return Symbol<int32_t (*)(uint32_t)>(library_, "QEDZ_Resume")(notReadyMs) == QEDZ_OK;
}

bool AppMachine::InjectIcvErrors() {
  return Symbol<int32_t (*)()>(library_, "QEDZ_InjectIcvErrors")() == QEDZ_OK;
}

bool AppMachine::SendAironetMessage(const std::string& text) {
  const auto send = Symbol<int32_t (*)(const char*)>(library_, "QEDZ_SendAironetMessage");
  return send(text.c_str()) == QEDZ_OK;
}

bool AppMachine::SendDiagProfile(std::uint32_t value) {
  return Symbol<int32_t (*)(uint32_t)>(library_, "QEDZ_SendDiagProfile")(value) == QEDZ_OK;
}

bool AppMachine::PressWpsButton() {
  return Symbol<int32_t (*)()>(library_, "QEDZ_PressWpsButton")() == QEDZ_OK;
}

void AppMachine::AdvanceLibraryClock(std::uint32_t milliseconds) {
  // Moves only the library's own clock; the machine's clock, moved by AdvanceBy, stays where it
  // is.
  Symbol<void (*)(uint32_t)>(library_, "QEDZ_AdvanceClock")(milliseconds);
}

void AppMachine::RestartLibrary() {
  EXPECT_EQ(Symbol<int32_t (*)()>(library_, "QEDZ_Restart")(), QEDZ_OK);
}

std::filesystem::path AppMachine::StateFolder() const {
  const auto read = Symbol<uint32_t (*)(char*, uint32_t)>(library_, "QEDZ_GetStateFolder");
  // The first call with no buffer gives the size to allocate; the second fills the buffer.
  std::vector<char> path(read(nullptr, 0));
  read(path.data(), static_cast<uint32_t>(path.size()));
  return path.data();
}

void AppMachine::StoreProfile(const WLANPROFILE& profile, bool active) {
  const auto write =
      Symbol<int32_t (*)(const char*, const WLANPROFILE*)>(library_, "QEWL_WriteProfile");
  // A failed write is recorded, and the activation below is still attempted when active is true.
  EXPECT_EQ(write(profile.strProfileName, &profile), QEWL_ERROR_SUCCESS) << profile.strProfileName;
  if (!active) return;
  const auto activate =
      Symbol<int32_t (*)(const char*)>(library_, "QEWL_CopyProfileToCurrentSetting");
  EXPECT_EQ(activate(profile.strProfileName), QEWL_ERROR_SUCCESS) << profile.strProfileName;
}

bool AppMachine::RegValue(const std::string& name, std::uint32_t& type, std::string& data) const {
  const auto read =
      Symbol<int32_t (*)(const char*, uint32_t*, void*, uint32_t*)>(library_, "QEDZ_ReadRegValue");
  uint32_t size = 0;
  // The first read asks only for the size and type; data is then sized to that and read again, and
  // either call failing gives false.
  if (read(name.c_str(), &type, nullptr, &size) != QEDZ_OK) return false;
  data.assign(size, '\0');
  return read(name.c_str(), &type, data.data(), &size) == QEDZ_OK;
}

headless::Process AppMachine::Start(const std::string& arguments) {
  // The simulated processes share this address space: only the first of
  // those running together may start from fresh process-wide values (a
  // second start touches none of them before it ends).
  const bool first = std::none_of(started_.begin(), started_.end(),
                                  [](const headless::Process& p) { return !p.Exited(); });
  headless::Process process = StartProcess(
      [first] {
        // This runs inside the simulated process, before AppMain.
        if (first) FreshProcessGlobals();
        return AppMain();
      },
      arguments);
  // Exited processes stay in the list; the none_of check above steps over them.
  started_.push_back(process);
  return process;
}

// A fixed allowance of 10000 on the machine's clock, not a wait on a condition.
void AppMachine::RunStartUp() { AdvanceBy(10000); }

void AppMachine::Exit(const headless::Process& process) {
  PostCommand(Agent(), ID_TRAY_EXIT);
  // Fails the test when the process has not exited within 60000 on the machine's clock.
  EXPECT_TRUE(AdvanceUntil([&] { return process.Exited(); }, 60000)) << "the utility did not end";
}

void* AppMachine::LibrarySymbol(const char* name) const {
  return Symbol<void*>(library_, name);
}

WLAN_STATUS AppMachine::LinkStatus() const {
  WLAN_STATUS status{};
  const auto query =
      Symbol<int32_t (*)(WLAN_STATUS*, WLAN_STATUS_SELECTOR)>(library_, "QEWL_QueryWLANStatus");
  // Without the entry point the status stays zeroed; the query's result code is not checked, and
  // the selector is its default value.
  if (query) query(&status, WLAN_STATUS_SELECTOR{});
  return status;
}

std::string AppMachine::CallLog() const {
  const auto read = Symbol<uint32_t (*)(char*, uint32_t)>(library_, "QEDZ_ReadCallLog");
  std::vector<char> text(read(nullptr, 0));
  // An empty log returns "" without a second call.
  if (text.empty()) return {};
  read(text.data(), static_cast<uint32_t>(text.size()));
  return text.data();
}

void AppMachine::ClearCallLog() const { Symbol<void (*)()>(library_, "QEDZ_ClearCallLog")(); }

}  // namespace qe::test
