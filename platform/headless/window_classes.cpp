// HEADLESS BACKEND: no Windows headers, no operating-system window services.
#include "platform/headless/window_classes.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>

namespace headless {
namespace {

// Returned for unknown names: an empty name, DefWindowProc only, and no painting.
constexpr WindowClass kGeneric{"", DefWindowProc, false};

// Names here are compared in lower case, so "button" finds the Button entry.
constexpr WindowClass kStandard[] = {
    {"#32770", DialogProc, false},
    {"Static", StaticProc, false},
    {"Button", ButtonProc, false},
    {"Edit", EditProc, false},
    {"ComboBox", ComboBoxProc, false},
    {"ListBox", ListBoxProc, false},
    {"SysListView32", ListViewProc, true},
    {"msctls_progress32", ProgressProc, false},
    {"msctls_trackbar32", TrackbarProc, true},
    {"#32768", MenuProc, false},
};

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Classes registered while running, keyed by lower-case name and guarded by the mutex. The
// constant standard table is read without it.
struct Registry {
  std::mutex mutex;
  std::map<std::string, WindowClass> own;
};

Registry& Own() {
  static Registry registry;
  return registry;
}

}  // namespace

const WindowClass& FindWindowClass(const std::string& name) {
  const std::string key = Lower(name);
  // The standard table is searched first, so a registered class that shares a standard class's
  // name is never found.
  for (const WindowClass& each : kStandard) {
    if (Lower(each.name) == key) return each;
  }
  Registry& own = Own();
  std::lock_guard guard(own.mutex);
  auto it = own.own.find(key);
  // The returned reference stays valid after later registrations, because std::map does not move
  // its elements on insert.
  return it == own.own.end() ? kGeneric : it->second;
}

void RegisterWindowClass(const std::string& name, const WindowClass& base) {
  Registry& own = Own();
  std::lock_guard guard(own.mutex);
  // emplace leaves an existing entry alone, so registering a name twice keeps the first class.
  own.own.emplace(Lower(name), base);
}

}  // namespace headless
