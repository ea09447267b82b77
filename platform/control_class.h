// Control classes of the program's own. A class is described once, as a
// constant, with the factory of its objects; a template row names it
// (ControlKind::Custom) or CreateControl makes one at run time. Each window
// of the class owns one object, created with the window and deleted after
// its last message; every message of the window goes through the object's
// Window::Dispatch first, and what it leaves goes to the default processing
// of the class it builds on.
//
// Build on a standard class wherever one fits (an owner-drawn "Button", a
// "SysListView32" with owner data, an owner-drawn "Static"): the system then
// gives keyboard use and what screen readers read. A class of our own
// (baseClass nullptr) handles the keyboard and the accessibility requests
// itself.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/types.h"
#include "platform/window.h"

namespace plat {

// The object behind a window of one of our control classes.
class CustomControl : public Window {
 public:
  // The window's parent, to which a control sends its notifications.
  Hwnd Parent() const;
  int Id() const;

 protected:
  // Tells the parent about a change, as a standard control does:
  // WM_COMMAND with this control's id and `code`.
  void NotifyParent(unsigned code) const;
};

struct ControlClass {
  using Factory = std::unique_ptr<CustomControl> (*)();

  // The window class name the backends register; unique per class.
  const char* name;
  // The standard window class it builds on, or nullptr.
  const char* baseClass;
  // Styles every window of the class has (BS_OWNERDRAW, SS_OWNERDRAW, ...).
  std::uint32_t baseStyle;
  Factory create;
};

// The class of control `T`, created by its default constructor.
template <typename T>
constexpr ControlClass MakeControlClass(const char* name, const char* baseClass,
                                        std::uint32_t baseStyle) {
  return {name, baseClass, baseStyle,
          []() -> std::unique_ptr<CustomControl> { return std::make_unique<T>(); }};
}

// The object that handles `hwnd`'s messages: a dialog's or window's object,
// or a custom control's; nullptr for a plain standard control.
Window* WindowObject(Hwnd hwnd);

// The control object of type T behind `hwnd`, or nullptr.
template <typename T>
T* ControlObject(Hwnd hwnd) {
  return dynamic_cast<T*>(WindowObject(hwnd));
}

}  // namespace plat
