// HEADLESS BACKEND: no Windows headers, no operating-system services.
//
// What tests use to set up the simulated machine, run programs on it, move
// its clock and look at its windows and debug output. One Harness at a time;
// it starts from a clean machine and leaves one behind.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/display_list.h"
#include "platform/headless/libraries.h"
#include "platform/headless/machine.h"
#include "platform/headless/registry_store.h"
#include "platform/headless/window_tree.h"
#include "platform/menu.h"
#include "platform/types.h"

namespace headless {

struct ProcessState;

// A program started on the simulated machine.
class Process {
 public:
  bool Exited() const;
  int ExitCode() const;
  int Id() const;

 private:
  friend class Harness;
  explicit Process(std::shared_ptr<ProcessState> state) : state_(std::move(state)) {}
  std::shared_ptr<ProcessState> state_;
};

class Harness {
 public:
  // The clock starts at this local time.
  static constexpr int kStartYear = 2026, kStartMonth = 12, kStartDay = 11, kStartHour = 9;

  Harness();
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  // --- The machine ------------------------------------------------------
  const std::filesystem::path& FileRoot() const { return root_; }
  void WriteFile(const std::string& windowsPath, std::string_view content);
  std::string ReadFile(const std::string& windowsPath) const;
  void RemoveFile(const std::string& windowsPath);
  // Puts a host file (a built shared library, say) at a Windows path.
  void CopyFile(const std::filesystem::path& hostFile, const std::string& windowsPath);
  void PlaceLibrary(const std::string& windowsPath, SymbolTable symbols);

  void SetModulePath(const std::string& path);
  // The program folder with its trailing backslash.
  std::string ProgramFolder() const;
  void SetDesktop(const plat::Rect& rect);
  void SetLanguage(std::uint16_t languageId);
  RegistryStore& Registry() { return RegistryStore::Get(); }
  void EchoDebugOutput(bool echo);

  // --- Running ------------------------------------------------------------
  // Starts `main` as a program with its own threads, kernel handles and
  // argument string. When `main` returns, the program's other threads are
  // ended and its handles closed, as when a process exits.
  Process StartProcess(std::function<int()> main, const std::string& arguments = "");

  std::int64_t Now() const;
  // Lets every thread run until all wait, without moving the clock.
  void RunUntilIdle();
  // Moves the clock forward, deadline by deadline, letting each thread run
  // at each one.
  void AdvanceBy(std::int64_t milliseconds);
  // Advances until `done` holds or `limitMs` has passed; returns `done()`.
  bool AdvanceUntil(const std::function<bool()>& done, std::int64_t limitMs);
  // Called by modal loops on their own thread when their queue is empty;
  // returns true when it did something.
  void SetModalIdleHook(std::function<bool()> hook);
  // The hook set now (a test's own hook may hand on to the UI driver's).
  std::function<bool()> ModalIdleHook() const;

  // --- Windows ------------------------------------------------------------
  plat::Hwnd FindWindow(const char* title) const;
  plat::Hwnd Item(plat::Hwnd dialog, int id) const;
  std::string Text(plat::Hwnd hwnd) const;
  bool Visible(plat::Hwnd hwnd) const;
  bool Enabled(plat::Hwnd hwnd) const;
  bool Checked(plat::Hwnd hwnd) const;
  std::vector<std::string> ComboItems(plat::Hwnd hwnd) const;
  int ComboSelection(plat::Hwnd hwnd) const;
  std::uint32_t ExStyle(plat::Hwnd hwnd) const;
  // What the window drew at its last paint.
  DisplayList Drawn(plat::Hwnd hwnd) const;
  // The icon resource a button or static shows (0 for none), and the one a
  // window shows in its caption (WM_SETICON, small).
  int IconShown(plat::Hwnd hwnd) const;
  int CaptionIcon(plat::Hwnd hwnd) const;
  // The balloon tip an edit shows, if any.
  std::optional<BalloonTip> Balloon(plat::Hwnd edit) const;
  // The font a window draws with (an empty face for the system font).
  plat::FontDescription FontOf(plat::Hwnd hwnd) const;
  // The window with the keyboard focus on the thread of `hwnd`.
  plat::Hwnd FocusOf(plat::Hwnd hwnd) const;
  // The top-level windows of a class ("#32768" for shown menus).
  std::vector<plat::Hwnd> WindowsOfClass(const char* className) const;
  // A shown pop-up menu's items.
  std::vector<plat::MenuItemState> MenuItems(plat::Hwnd menuWindow) const;

  // User actions; each lets the program run until idle afterwards. A click
  // on a hidden or disabled control does nothing, as for a user.
  void Click(plat::Hwnd button);
  // Presses a key in the window (the focus window for keyboard input): the
  // message goes through the dialog's keyboard handling first.
  void PressKey(plat::Hwnd hwnd, std::uint32_t key);
  // Holds a key down (VK_SHIFT for Shift+Tab) until released.
  void HoldKey(std::uint32_t key, bool down);
  // Types characters into a window as the keyboard would.
  void TypeText(plat::Hwnd hwnd, std::string_view text);
  void SelectComboItem(plat::Hwnd combo, int index);
  void Post(plat::Hwnd hwnd, std::uint32_t msg, plat::WParam wParam, plat::LParam lParam);
  void PostCommand(plat::Hwnd hwnd, int id);

  // Messages dispatched to `hwnd` so far (all of them when `msg` is 0).
  std::vector<DispatchedMessage> Received(plat::Hwnd hwnd, std::uint32_t msg = 0) const;

  // --- The shell and the system services ----------------------------------
  // The program's icon in the notification area, if it has one.
  std::optional<TrayIcon> TrayIconOf(plat::Hwnd hwnd) const;
  // Every icon the notification area was given, in order.
  std::vector<int> TrayIconsShown() const;
  // The shell restarts: the notification area forgets every icon.
  void RestartShell();
  void SetConsoleSession(std::uint32_t session);
  bool RegisteredForSessionNotices(plat::Hwnd hwnd) const;
  void SetService(const std::string& name, Service service);
  std::optional<Service> GetService(const std::string& name) const;
  void SetAdapterAddress(std::function<std::string(const std::uint8_t (&mac)[6])> lookup);
  void SetIpxSupport(plat::IpxSupport support);
  void AddDomainController(const std::string& domain, const std::string& controller);
  // The computer's name, a user's environment variable (an empty value unsets it) and the
  // current folder.
  void SetComputerName(const std::string& name);
  void SetEnvironmentVariable(const std::string& name, const std::string& value);
  void SetCurrentFolder(const std::string& windowsPath);

  // --- Output -------------------------------------------------------------
  std::vector<std::string> DebugLines() const;
  bool HasDebugLine(std::string_view line) const;
  std::size_t CountDebugLines(std::string_view line) const;
  void ClearDebugLines();
  std::vector<std::string> ProgramsRun() const;

 private:
  void ResetMachine();

  std::filesystem::path root_;
};

}  // namespace headless
