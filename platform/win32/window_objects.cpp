// WIN32 BACKEND: window objects, and the window procedure of the program's
// own control classes (superclasses of the standard classes, or classes of
// their own).
#include "platform/win32/window_objects.h"

#include <commctrl.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/control_class.h"
#include "platform/win32/tray_icon.h"

namespace plat::win32 {
namespace {

constexpr const char* kObjectProperty = "QeWindowObject";
constexpr const char* kClassProperty = "QeControlClass";

struct RegisteredClass {
  const ControlClass* cls = nullptr;
  WNDPROC baseProc = nullptr;
};

struct Registry {
  std::mutex mutex;
  std::map<std::string, RegisteredClass> classes;
};

Registry& Classes() {
  static Registry registry;
  return registry;
}

const RegisteredClass* FindRegistered(HWND hwnd) {
  char name[256] = {};
  ::GetClassNameA(hwnd, name, sizeof name);
  Registry& registry = Classes();
  std::lock_guard guard(registry.mutex);
  auto it = registry.classes.find(name);
  return it == registry.classes.end() ? nullptr : &it->second;
}

LRESULT CALLBACK ControlProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (IsTaskbarCreated(msg)) RestoreTrayIcons(hwnd);
  auto* registered = static_cast<const RegisteredClass*>(::GetPropA(hwnd, kClassProperty));
  if (!registered) {
    registered = FindRegistered(hwnd);
    if (!registered) return ::DefWindowProcA(hwnd, msg, wParam, lParam);
    ::SetPropA(hwnd, kClassProperty, const_cast<RegisteredClass*>(registered));
  }
  Window* object = GetWindowObject(hwnd);
  if (!object && msg == WM_NCCREATE) {
    // The window owns its object from its first message to its last.
    object = registered->cls->create().release();
    SetWindowObject(hwnd, object);
    object->Attach(FromHWND(hwnd));
  }
  // A standard class sets itself up at WM_CREATE (a list view asks its
  // parent there which notifications it wants), so it goes first; the
  // object's OnCreate follows unless the class failed.
  const bool baseFirst = msg == WM_CREATE && registered->cls->baseClass;
  LRESULT answer = 0;
  if (baseFirst) answer = ::CallWindowProcA(registered->baseProc, hwnd, msg, wParam, lParam);
  if (!baseFirst || answer != -1) {
    std::optional<LResult> result;
    if (object) result = GuardedDispatch(*object, msg, wParam, lParam);
    if (result) {
      answer = static_cast<LRESULT>(*result);
    } else if (!baseFirst) {
      answer = ::CallWindowProcA(registered->baseProc, hwnd, msg, wParam, lParam);
    }
  }
  if (msg == WM_NCDESTROY) {
    SetWindowObject(hwnd, nullptr);
    ::RemovePropA(hwnd, kClassProperty);
    if (object) {
      object->Detach();
      delete object;
    }
  }
  return answer;
}

}  // namespace

void SetWindowObject(HWND hwnd, Window* object) {
  if (object) {
    ::SetPropA(hwnd, kObjectProperty, object);
  } else {
    ::RemovePropA(hwnd, kObjectProperty);
  }
}

Window* GetWindowObject(HWND hwnd) { return static_cast<Window*>(::GetPropA(hwnd, kObjectProperty)); }

std::optional<LResult> GuardedDispatch(Window& object, UINT msg, WPARAM wParam, LPARAM lParam) {
  try {
    return object.Dispatch(msg, wParam, lParam);
  } catch (...) {
    ::OutputDebugStringA("[QeUI] a message handler failed with an exception\n");
    return std::nullopt;
  }
}

void EnsureControlClass(const ControlClass& cls) {
  Registry& registry = Classes();
  std::lock_guard guard(registry.mutex);
  if (registry.classes.count(cls.name)) return;
  WNDCLASSEXA info{};
  info.cbSize = sizeof info;
  if (cls.baseClass) {
    // The common controls register their classes when first asked.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    ::InitCommonControlsEx(&controls);
    if (!::GetClassInfoExA(nullptr, cls.baseClass, &info)) return;
  } else {
    info.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    info.hCursor = ::LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));  // IDC_ARROW
    info.lpfnWndProc = ::DefWindowProcA;
  }
  RegisteredClass entry{&cls, info.lpfnWndProc};
  info.cbSize = sizeof info;
  info.lpfnWndProc = ControlProc;
  info.hInstance = Instance();
  info.lpszClassName = cls.name;
  info.style &= ~static_cast<UINT>(CS_GLOBALCLASS);
  if (::RegisterClassExA(&info)) registry.classes.emplace(cls.name, entry);
}

}  // namespace plat::win32

namespace plat {

Window* WindowObject(Hwnd hwnd) { return hwnd ? win32::GetWindowObject(win32::ToHWND(hwnd)) : nullptr; }

}  // namespace plat
