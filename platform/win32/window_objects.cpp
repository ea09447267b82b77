// WIN32 BACKEND: window objects, and the window procedure of the program's
// own control classes (superclasses of the standard classes, or classes of
// their own).
#include "platform/win32/window_objects.h"

#include <commctrl.h>

#include <cstring>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "platform/control_class.h"
#include "platform/win32/tray_icon.h"

namespace plat::win32 {
namespace {

struct RegisteredClass {
  const ControlClass* cls = nullptr;
  WNDPROC baseProc = nullptr;
};

// The program's classes by their atoms, and the objects of its windows by
// their handles. Both are looked up on every message: they live in the
// process, as window properties and class names may not (under Wine each
// of those asks the server).
struct Registry {
  std::mutex mutex;
  std::unordered_map<ATOM, RegisteredClass> classes;
  std::unordered_map<HWND, Window*> objects;
};

Registry& Classes() {
  static Registry registry;
  return registry;
}

const RegisteredClass* FindRegistered(HWND hwnd) {
  const auto atom = static_cast<ATOM>(::GetClassWord(hwnd, GCW_ATOM));
  Registry& registry = Classes();
  std::lock_guard guard(registry.mutex);
  auto it = registry.classes.find(atom);
  return it == registry.classes.end() ? nullptr : &it->second;
}

LRESULT CALLBACK ControlProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (IsTaskbarCreated(msg)) RestoreTrayIcons(hwnd);
  const RegisteredClass* registered = FindRegistered(hwnd);
  if (!registered) return ::DefWindowProcA(hwnd, msg, wParam, lParam);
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
    if (object) {
      object->Detach();
      delete object;
    }
  }
  return answer;
}

}  // namespace

void SetWindowObject(HWND hwnd, Window* object) {
  Registry& registry = Classes();
  std::lock_guard guard(registry.mutex);
  if (object) {
    registry.objects[hwnd] = object;
  } else {
    registry.objects.erase(hwnd);
  }
}

Window* GetWindowObject(HWND hwnd) {
  Registry& registry = Classes();
  std::lock_guard guard(registry.mutex);
  const auto it = registry.objects.find(hwnd);
  return it == registry.objects.end() ? nullptr : it->second;
}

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
  for (const auto& [atom, registered] : registry.classes) {
    if (std::strcmp(registered.cls->name, cls.name) == 0) return;
  }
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
  if (const ATOM atom = ::RegisterClassExA(&info)) registry.classes.emplace(atom, entry);
}

}  // namespace plat::win32

namespace plat {

Window* WindowObject(Hwnd hwnd) { return hwnd ? win32::GetWindowObject(win32::ToHWND(hwnd)) : nullptr; }

}  // namespace plat
