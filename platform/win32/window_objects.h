// WIN32 BACKEND: which object handles a window's messages, and the guard
// that keeps exceptions from crossing into the system.
#pragma once

#include "platform/win32/win32.h"

#include <optional>

#include "platform/control_class.h"
#include "platform/window.h"

namespace plat::win32 {

// Ties `object` to `hwnd` until the window's last message (WM_NCDESTROY),
// when the window unties it with nullptr.
void SetWindowObject(HWND hwnd, Window* object);
Window* GetWindowObject(HWND hwnd);

// Runs the object's Dispatch; an exception is logged and the message left
// to default processing, never let through to the system.
std::optional<LResult> GuardedDispatch(Window& object, UINT msg, WPARAM wParam, LPARAM lParam);

// Makes sure the window class of a control class of the program's own is
// registered (once per process).
void EnsureControlClass(const ControlClass& cls);

}  // namespace plat::win32
