// HEADLESS BACKEND: no Windows headers, no operating-system services.
//
// The simulated machine: what a test configures (file-system root, program
// path and arguments, desktop, language) and what the backend records for
// tests to read (debug output, dispatched messages, started programs). All
// members are used under the kernel lock unless noted.
#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/network.h"
#include "platform/types.h"
#include "platform/win_constants.h"

namespace headless {

struct DispatchedMessage {
  plat::Hwnd hwnd;
  std::uint32_t msg;
  plat::WParam wParam;
  plat::LParam lParam;
};

// An icon in the notification area.
struct TrayIcon {
  plat::Hwnd hwnd = nullptr;
  std::uint32_t id = 0;
  std::uint32_t callbackMessage = 0;
  int icon = 0;
  std::string tip;
};

struct Service {
  std::uint32_t state = SERVICE_STOPPED;
  std::uint32_t startType = SERVICE_DEMAND_START;
};

struct Machine {
  static Machine& Get();

  std::filesystem::path fileRoot;
  std::string modulePath = "C:\\Program Files\\Qentra\\QeUI.exe";
  // Argument strings of the running programs, by process id.
  std::map<int, std::string> processArguments;
  std::string currentDirectory = "C:\\Program Files\\Qentra";
  plat::Rect desktop{0, 0, 1280, 1024};
  // The mouse pointer, in screen co-ordinates.
  plat::Point cursor{640, 512};
  std::uint16_t languageId = 0x0409;
  // The computer's name and the user's environment variables (by upper-case
  // name).
  std::string computerName = "QENTRA-PC";
  std::map<std::string, std::string> environment;

  // Called by modal loops on their own thread when their queue is empty;
  // returns true when it did something. Set and read under the kernel lock.
  std::function<bool()> idleHook;

  std::vector<DispatchedMessage> dispatched;
  // The first exception a message handler let out, kept for the test.
  std::exception_ptr handlerException;
  // Keys held down, as GetKeyState reports them (VK_SHIFT for Shift+Tab).
  std::vector<std::uint32_t> keysDown;
  std::vector<std::string> programsRun;

  // The notification area, and every icon it was given, in order.
  std::vector<TrayIcon> trayIcons;
  std::vector<int> trayIconsShown;
  // Services by lower-case name.
  std::map<std::string, Service> services;
  // The active console session, and the windows registered for session
  // notices.
  std::uint32_t consoleSession = 1;
  std::vector<plat::Hwnd> sessionNotices;
  // Network diagnostics: the address of the adapter with a hardware
  // address ("" when there is none), IPX, and each domain's controller (by
  // lower-case domain name).
  std::function<std::string(const std::uint8_t (&mac)[6])> adapterAddress;
  plat::IpxSupport ipx = plat::IpxSupport::NotInstalled;
  std::map<std::string, std::string> domainControllers;

  // Debug output has its own lock: it is written from every thread, also
  // while the kernel lock is held.
  std::mutex debugMutex;
  std::vector<std::string> debugLines;
  bool echoDebug = false;

  void Reset();
};

// Records a message on its way to a window (for tests that check what a
// window received).
void NoteDispatched(plat::Hwnd hwnd, std::uint32_t msg, plat::WParam wParam, plat::LParam lParam);

// Keeps the first exception that a message handler let out; the harness
// rethrows it on the test's thread.
void NoteHandlerException(std::exception_ptr exception);

// Whether a key is held down on the simulated keyboard.
bool KeyDown(std::uint32_t key);

}  // namespace headless

namespace headless {

// Milliseconds since 1970-01-01 00:00 for a wall-clock date (the virtual
// clock's unit; the simulated machine's local time is UTC).
std::int64_t UnixMillisecondsFromDate(int year, int month, int day, int hour, int minute,
                                      int second);

}  // namespace headless
