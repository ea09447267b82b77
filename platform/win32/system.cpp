// WIN32 BACKEND: clocks, sleeping, threads, debug output, the program's
// path and arguments, language and desktop.
#include "platform/win32/win32.h"

#include <commctrl.h>

#include <ctime>
#include <functional>
#include <memory>
#include <shellapi.h>
#include <string>

#include "platform/clock.h"
#include "platform/debug_output.h"
#include "platform/locale.h"
#include "platform/process.h"
#include "platform/thread.h"
#include "platform/window.h"

namespace plat::win32 {
namespace {

// Stays null until SetStartup runs; until then Instance falls back to the executable's own module
// handle.
HINSTANCE instance = nullptr;
std::string arguments;

}  // namespace

HINSTANCE Instance() { return instance ? instance : ::GetModuleHandleA(nullptr); }

// Null arguments are stored as empty text, so GetCommandArguments always has a string to copy.
void SetStartup(HINSTANCE programInstance, const char* programArguments) {
  instance = programInstance;
  arguments = programArguments ? programArguments : "";
}

}  // namespace plat::win32

namespace plat {

LocalTime GetLocalTime() {
  SYSTEMTIME now;
  ::GetLocalTime(&now);
  return {now.wYear, now.wMonth, now.wDayOfWeek, now.wDay,
          now.wHour, now.wMinute, now.wSecond,    now.wMilliseconds};
}

std::uint64_t GetUtcFileTime() {
  FILETIME now;
  ::GetSystemTimeAsFileTime(&now);
  // FILETIME splits a count of 100-nanosecond intervals into two 32-bit halves. For example, high
  // 1 and low 5 rebuild to 4294967296 + 5 = 4294967301.
  return (static_cast<std::uint64_t>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
}

std::int64_t GetUnixTime() { return static_cast<std::int64_t>(std::time(nullptr)); }

void BusyWaitPause() { YieldProcessor(); }

void Sleep(std::uint32_t milliseconds) { ::Sleep(milliseconds); }

namespace {

// Takes ownership of the heap function that StartThread allocated, so it is deleted when the body
// returns; 0 is the thread's exit code.
DWORD WINAPI ThreadEntry(LPVOID parameter) {
  std::unique_ptr<std::function<void()>> body(static_cast<std::function<void()>*>(parameter));
  (*body)();
  return 0;
}

}  // namespace

KernelHandle StartThread(std::function<void()> body) {
  // The body goes on the heap because the new thread may run after this call returns. If
  // CreateThread fails, no thread exists to free it, so it is freed here and a null handle is
  // returned.
  auto* owned = new std::function<void()>(std::move(body));
  HANDLE thread = ::CreateThread(nullptr, 0, ThreadEntry, owned, 0, nullptr);
  if (!thread) delete owned;
  return reinterpret_cast<KernelHandle>(thread);
}

void OutputDebugText(const char* text) { ::OutputDebugStringA(text ? text : ""); }

std::string GetModuleFileName() {
  char path[MAX_PATH] = {};
  ::GetModuleFileNameA(nullptr, path, sizeof path);
  return path;
}

std::string GetCommandArguments() { return win32::arguments; }

bool RunProgram(const char* commandLine, int show) {
  // WinExec returns 0 to 31 for errors and a larger value on success.
  return ::WinExec(commandLine, static_cast<UINT>(show)) > 31;
}

bool OpenDocument(const char* path, const char* directory) {
  const HINSTANCE result =
      ::ShellExecuteA(nullptr, "open", path, nullptr, directory, SW_SHOWNORMAL);
  // ShellExecuteA reports success as a value above 32 and errors as 32 or below.
  return reinterpret_cast<INT_PTR>(result) > 32;
}

void InitControls() {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
  ::InitCommonControlsEx(&controls);
}

std::uint16_t GetSystemDefaultLanguage() { return ::GetSystemDefaultLangID(); }

std::string GetSystemLanguageText() {
  // LOCALE_ILANGUAGE gives the language identifier as hexadecimal digits; a failed call leaves the
  // zeroed buffer, so the result is empty text.
  char text[8] = {};
  ::GetLocaleInfoA(LOCALE_SYSTEM_DEFAULT, LOCALE_ILANGUAGE, text, sizeof text);
  return text;
}

Rect GetDesktopRect() {
  RECT rect{};
  ::GetWindowRect(::GetDesktopWindow(), &rect);
  return {rect.left, rect.top, rect.right, rect.bottom};
}

}  // namespace plat
