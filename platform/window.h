// Windows and messages: the base class that every window, dialog, page and
// control of our own derives from, and the operations on any window handle.
//
// Each backend calls Window::Dispatch for every message a window receives.
// Dispatch decodes the message once and calls the small typed handlers
// below; what a handler does not take goes to the backend's default
// processing. Records that a parent receives about a child that has an
// object of its own (owner drawing, common-control notifications) go to the
// child's object first, as reflected messages, so that a control draws and
// answers for itself.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/messages.h"
#include "platform/types.h"
#include "platform/win_constants.h"

namespace plat {

// Draws the owner-drawn items of a menu while it is shown; the window that
// owns the menu hands its WM_MEASUREITEM and WM_DRAWITEM for menu items to
// it.
class MenuPainter {
 public:
  virtual ~MenuPainter() = default;
  virtual void MeasureMenuItem(MeasureItem& item) = 0;
  virtual void DrawMenuItem(DrawItem& item) = 0;
};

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

  // The painter of the owner-drawn menu this window shows, while it shows
  // one (nullptr otherwise).
  void SetMenuPainter(MenuPainter* painter) { menuPainter_ = painter; }

 protected:
  // WM_CREATE, for windows and controls of the program's own classes.
  // Return false to stop the window being created.
  virtual bool OnCreate() { return true; }
  // WM_INITDIALOG. Return true to let the system set the focus.
  virtual bool OnInitDialog() { return true; }
  // WM_COMMAND: control or menu id, notification code, control handle.
  // Return true when handled.
  virtual bool OnCommand(int id, int code, Hwnd control);
  virtual void OnTimer(std::uintptr_t id);
  virtual void OnShowWindow(bool show);
  // WM_PAINT. Return true when the window painted itself (PaintScope).
  virtual bool OnPaint();
  // WM_ERASEBKGND. Return true when the background needs nothing more.
  virtual bool OnEraseBackground();
  virtual void OnDestroy();
  // WM_SIZE: SIZE_RESTORED, SIZE_MINIMIZED, ... and the new client size.
  virtual void OnSize(std::uint32_t kind, int width, int height);
  // WM_CLOSE. Return true when handled; otherwise a dialog cancels and any
  // other window is destroyed.
  virtual bool OnClose();
  // WM_NCHITTEST with the point in screen co-ordinates; a HT code.
  virtual std::optional<int> OnNcHitTest(Point screen);

  // WM_NOTIFY from a child control.
  virtual std::optional<LResult> OnNotify(const Notify& notify);
  // WM_DRAWITEM and WM_MEASUREITEM for an owner-drawn item. Return true
  // when handled.
  virtual bool OnDrawItem(DrawItem& item);
  virtual bool OnMeasureItem(MeasureItem& item);
  // The same records about this window, reflected from its parent.
  virtual std::optional<LResult> OnReflectedNotify(const Notify& notify);
  virtual bool OnReflectedDrawItem(DrawItem& item);
  virtual bool OnReflectedMeasureItem(MeasureItem& item);
  // WM_HSCROLL from a trackbar.
  virtual void OnHScroll(const Scroll& scroll);

  // Keyboard: WM_KEYDOWN, WM_CHAR and WM_GETDLGCODE. Return true (or a
  // value) when handled.
  virtual bool OnKeyDown(std::uint32_t key);
  virtual bool OnChar(std::uint32_t character);
  virtual std::optional<LResult> OnGetDlgCode();
  // Mouse, in client co-ordinates. Return true when handled.
  virtual bool OnMouseMove(Point at);
  virtual void OnMouseLeave();
  virtual bool OnLButtonDown(Point at);
  virtual bool OnLButtonUp(Point at);
  virtual bool OnLButtonDblClk(Point at);
  virtual bool OnRButtonDown(Point at);
  // Focus: the window that had it or gets it (may be nullptr).
  virtual void OnSetFocus(Hwnd previous);
  virtual void OnKillFocus(Hwnd next);

  // Every other message (WM_USER + n, WM_APP + n, WM_POWERBROADCAST, ...).
  virtual std::optional<LResult> OnMessage(std::uint32_t msg, WParam wParam, LParam lParam);

 private:
  std::optional<LResult> DispatchNotify(WParam wParam, LParam lParam);
  std::optional<LResult> DispatchDrawItem(LParam lParam);
  std::optional<LResult> DispatchMeasureItem(LParam lParam);

  Hwnd hwnd_ = nullptr;
  MenuPainter* menuPainter_ = nullptr;
};

// Packing helpers with the Windows layout of message parameters.
constexpr WParam MakeWParam(unsigned low, unsigned high) {
  return static_cast<WParam>((low & 0xFFFFu) | ((high & 0xFFFFu) << 16));
}
constexpr LParam MakeLParam(int low, int high) {
  return static_cast<LParam>(static_cast<std::uint32_t>((low & 0xFFFF) | ((high & 0xFFFF) << 16)));
}
constexpr unsigned LowWord(std::uintptr_t v) { return static_cast<unsigned>(v & 0xFFFFu); }
constexpr unsigned HighWord(std::uintptr_t v) { return static_cast<unsigned>((v >> 16) & 0xFFFFu); }
// The signed co-ordinates packed in a mouse message's lParam.
constexpr Point PointFromLParam(LParam lParam) {
  return {static_cast<std::int16_t>(lParam & 0xFFFF), static_cast<std::int16_t>((lParam >> 16) & 0xFFFF)};
}

// Operations on any window, by handle. Posting is safe from any thread;
// sending from another thread runs the message on the window's own thread
// and waits for it.
bool PostMessage(Hwnd hwnd, std::uint32_t msg, WParam wParam, LParam lParam);
LResult SendMessage(Hwnd hwnd, std::uint32_t msg, WParam wParam, LParam lParam);

// The first top-level window whose title is exactly `title`, or nullptr.
Hwnd FindWindowByTitle(const char* title);
// The first top-level window of the class `className` ("#32768" for a
// shown pop-up menu), or nullptr.
Hwnd FindWindowByClass(const char* className);
// The top-level windows that `owner` owns (message boxes, dialogs).
std::vector<Hwnd> OwnedWindows(Hwnd owner);

bool IsWindow(Hwnd hwnd);
bool IsWindowVisible(Hwnd hwnd);
bool IsWindowEnabled(Hwnd hwnd);
void ShowWindow(Hwnd hwnd, int command);
void EnableWindow(Hwnd hwnd, bool enable);
bool DestroyWindow(Hwnd hwnd);
void SetWindowText(Hwnd hwnd, const char* text);
std::string GetWindowText(Hwnd hwnd);
// The window class name ("Button", "Edit", a class of our own, ...).
std::string GetClassName(Hwnd hwnd);
Hwnd GetParent(Hwnd hwnd);
Hwnd GetDlgItem(Hwnd dialog, int id);
// The first shown window with control id `id` among the descendants of
// `ancestor` (children, their children, ...), or nullptr.
Hwnd FindShownDescendant(Hwnd ancestor, int id);
int GetDlgCtrlID(Hwnd control);
void SetForegroundWindow(Hwnd hwnd);

// Keyboard focus of the calling thread. SetFocus returns the window that
// had it.
Hwnd SetFocus(Hwnd hwnd);
Hwnd GetFocus();
// The next (or previous) control that Tab reaches in `dialog` after
// `control`, across child dialogs with WS_EX_CONTROLPARENT.
Hwnd GetNextDlgTabItem(Hwnd dialog, Hwnd control, bool previous);

// Extended style bits (WS_EX_...).
std::uint32_t GetExStyle(Hwnd hwnd);
void SetExStyle(Hwnd hwnd, std::uint32_t exStyle);
std::uint32_t GetStyle(Hwnd hwnd);
void SetStyle(Hwnd hwnd, std::uint32_t style);

// Rectangles in screen co-ordinates, client rectangles in client ones.
Rect GetWindowRect(Hwnd hwnd);
Rect GetClientRect(Hwnd hwnd);
// Moves a child within its parent's client area, a top-level window on the
// screen.
void MoveWindow(Hwnd hwnd, const Rect& rect);
// Converts a rectangle from screen to `hwnd`'s client co-ordinates.
Rect ScreenToClient(Hwnd hwnd, const Rect& rect);
Point ScreenToClient(Hwnd hwnd, Point point);
Point ClientToScreen(Hwnd hwnd, Point point);

// The desktop window's rectangle.
Rect GetDesktopRect();
// Where the mouse pointer is, in screen co-ordinates.
Point GetCursorPos();

// Timers per (window, id) with Windows semantics: arming an armed id
// restarts its period, killing an unarmed id is harmless, periods below
// USER_TIMER_MINIMUM run at it, and ticks keep arriving inside nested modal
// loops. SetTimer returns the id, or 0 on failure.
std::uintptr_t SetTimer(Hwnd hwnd, std::uintptr_t id, std::uint32_t elapseMs);
bool KillTimer(Hwnd hwnd, std::uintptr_t id);

// Asks for WM_MOUSELEAVE when the mouse leaves `hwnd` (TrackMouseEvent).
void TrackMouseLeave(Hwnd hwnd);

}  // namespace plat
