// Windows and messages: the base class that every window, dialog and page
// derives from, and the operations on any window handle.
//
// Each backend calls Window::Dispatch for every message a window receives.
// Dispatch decodes the message once and calls the small typed handlers
// below; what a handler does not take goes to the backend's default
// processing.
#pragma once

#include <optional>
#include <string>

#include "platform/types.h"
#include "platform/win_constants.h"

namespace plat {

class Window {
 public:
  Window() = default;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  virtual ~Window();

  Hwnd GetHwnd() const { return hwnd_; }
  // True while the object is attached to a live window.
  bool HasWindow() const { return hwnd_ != nullptr; }

  // Entry point for the backends. Returns nothing when the message is left
  // to default processing.
  std::optional<LResult> Dispatch(std::uint32_t msg, WParam wParam, LParam lParam);

  // Called by the backends when the window is created and after its last
  // message (WM_NCDESTROY).
  void Attach(Hwnd hwnd) { hwnd_ = hwnd; }
  void Detach() { hwnd_ = nullptr; }

 protected:
  // WM_INITDIALOG. Return true to let the system set the focus.
  virtual bool OnInitDialog() { return true; }
  // WM_COMMAND: control or menu id, notification code, control handle.
  // Return true when handled.
  virtual bool OnCommand(int id, int code, Hwnd control);
  virtual void OnTimer(std::uintptr_t id);
  virtual void OnShowWindow(bool show);
  virtual void OnPaint();
  virtual void OnDestroy();
  // WM_NOTIFY from a common control.
  virtual std::optional<LResult> OnNotify(int id, LParam header);
  // Every other message (WM_USER + n, WM_APP + n, WM_POWERBROADCAST, ...).
  virtual std::optional<LResult> OnMessage(std::uint32_t msg, WParam wParam, LParam lParam);

 private:
  Hwnd hwnd_ = nullptr;
};

// Packing helpers with the Windows layout of WM_COMMAND parameters.
constexpr WParam MakeWParam(unsigned low, unsigned high) {
  return static_cast<WParam>((low & 0xFFFFu) | ((high & 0xFFFFu) << 16));
}
constexpr unsigned LowWord(std::uintptr_t v) { return static_cast<unsigned>(v & 0xFFFFu); }
constexpr unsigned HighWord(std::uintptr_t v) { return static_cast<unsigned>((v >> 16) & 0xFFFFu); }

// Operations on any window, by handle. Posting is safe from any thread;
// sending from another thread runs the message on the window's own thread
// and waits for it.
bool PostMessage(Hwnd hwnd, std::uint32_t msg, WParam wParam, LParam lParam);
LResult SendMessage(Hwnd hwnd, std::uint32_t msg, WParam wParam, LParam lParam);

// The first top-level window whose title is exactly `title`, or nullptr.
Hwnd FindWindowByTitle(const char* title);

bool IsWindow(Hwnd hwnd);
bool IsWindowVisible(Hwnd hwnd);
bool IsWindowEnabled(Hwnd hwnd);
void ShowWindow(Hwnd hwnd, int command);
void EnableWindow(Hwnd hwnd, bool enable);
bool DestroyWindow(Hwnd hwnd);
void SetWindowText(Hwnd hwnd, const char* text);
std::string GetWindowText(Hwnd hwnd);
Hwnd GetParent(Hwnd hwnd);
Hwnd GetDlgItem(Hwnd dialog, int id);
int GetDlgCtrlID(Hwnd control);
void SetForegroundWindow(Hwnd hwnd);
void SetFocus(Hwnd hwnd);

// Extended style bits (WS_EX_...).
std::uint32_t GetExStyle(Hwnd hwnd);
void SetExStyle(Hwnd hwnd, std::uint32_t exStyle);
std::uint32_t GetStyle(Hwnd hwnd);
void SetStyle(Hwnd hwnd, std::uint32_t style);

// Rectangles in screen co-ordinates, client rectangles in client ones.
Rect GetWindowRect(Hwnd hwnd);
Rect GetClientRect(Hwnd hwnd);
void MoveWindow(Hwnd hwnd, const Rect& rect);
// Converts a rectangle from screen to `hwnd`'s client co-ordinates.
Rect ScreenToClient(Hwnd hwnd, const Rect& rect);

// The desktop window's rectangle.
Rect GetDesktopRect();

// Timers per (window, id) with Windows semantics: arming an armed id
// restarts its period, killing an unarmed id is harmless, periods below
// USER_TIMER_MINIMUM run at it, and ticks keep arriving inside nested modal
// loops. SetTimer returns the id, or 0 on failure.
std::uintptr_t SetTimer(Hwnd hwnd, std::uintptr_t id, std::uint32_t elapseMs);
bool KillTimer(Hwnd hwnd, std::uintptr_t id);

}  // namespace plat
