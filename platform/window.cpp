/*
 * Implements the Window base class: its destructor, the decoding of every message into one typed
 * handler call, and default handlers that take nothing. Dispatch turns each handler's answer into
 * the value the backend returns, or into an empty optional that sends the message to default
 * processing. WM_NOTIFY, WM_DRAWITEM and WM_MEASUREITEM go through private helpers. These offer a
 * menu record to the window's MenuPainter and a control record to the child's own object, found
 * through WindowObject, before the window's own handler.
 */
#include "platform/window.h"

#include "platform/control_class.h"

namespace plat {

// When the backend deletes the object after WM_NCDESTROY, Detach has already cleared hwnd_, so the
// window is not destroyed again here.
Window::~Window() {
  // A window must not outlive its object: it would dispatch into freed
  // memory.
  if (hwnd_) DestroyWindow(hwnd_);
}

namespace {

// The object of a child that reflected records go to: never the window
// itself (a control's own notifications, such as those a list view sends
// its parent, reach the parent).
Window* ReflectionTarget(const Window& self, Hwnd child) {
  if (!child || child == self.GetHwnd()) return nullptr;
  // A child without a registered object gives null here too, and the record then goes to the
  // window itself.
  return WindowObject(child);
}

}  // namespace

std::optional<LResult> Window::Dispatch(std::uint32_t msg, WParam wParam, LParam lParam) {
  switch (msg) {
    case WM_CREATE:
      // The class a control builds on sets itself up here too (a combo box
      // makes its list), so a successful OnCreate leaves the message to it.
      if (!OnCreate()) return -1;
      return std::nullopt;
    case WM_INITDIALOG:
      // 1 lets the system set the focus; 0 says the handler set it.
      return OnInitDialog() ? 1 : 0;
    case WM_COMMAND:
      // wParam packs the id in its low word and the code in its high word: 0x00010064 gives id
      // 100, code 1.
      if (OnCommand(static_cast<int>(LowWord(wParam)), static_cast<int>(HighWord(wParam)),
                    reinterpret_cast<Hwnd>(lParam))) {
        return 0;
      }
      return std::nullopt;
    // Timer ticks are always answered here and never reach default processing.
    case WM_TIMER:
      OnTimer(wParam);
      return 0;
    case WM_SHOWWINDOW:
      OnShowWindow(wParam != 0);
      return std::nullopt;
    case WM_PAINT:
      if (OnPaint()) return 0;
      return std::nullopt;
    case WM_ERASEBKGND:
      if (OnEraseBackground()) return 1;
      return std::nullopt;
    case WM_DESTROY:
      OnDestroy();
      return 0;
    // lParam packs the new client width and height: 0x01E00280 gives 640 by 480.
    case WM_SIZE:
      OnSize(static_cast<std::uint32_t>(wParam), static_cast<int>(LowWord(static_cast<std::uintptr_t>(lParam))),
             static_cast<int>(HighWord(static_cast<std::uintptr_t>(lParam))));
      return std::nullopt;
    case WM_CLOSE:
      if (OnClose()) return 0;
      return std::nullopt;
    case WM_NCHITTEST:
      // An empty optional from OnNcHitTest leaves the message to default processing.
      return OnNcHitTest(PointFromLParam(lParam));
    case WM_NOTIFY:
      return DispatchNotify(wParam, lParam);
    case WM_DRAWITEM:
      return DispatchDrawItem(lParam);
    case WM_MEASUREITEM:
      return DispatchMeasureItem(lParam);
    case WM_HSCROLL:
      OnHScroll(Scroll(wParam, lParam));
      return 0;
    case WM_KEYDOWN:
      if (OnKeyDown(static_cast<std::uint32_t>(wParam))) return 0;
      return std::nullopt;
    case WM_CHAR:
      if (OnChar(static_cast<std::uint32_t>(wParam))) return 0;
      return std::nullopt;
    case WM_GETDLGCODE:
      return OnGetDlgCode();
    case WM_MOUSEMOVE:
      if (OnMouseMove(PointFromLParam(lParam))) return 0;
      return std::nullopt;
    case WM_MOUSELEAVE:
      OnMouseLeave();
      return std::nullopt;
    case WM_LBUTTONDOWN:
      if (OnLButtonDown(PointFromLParam(lParam))) return 0;
      return std::nullopt;
    case WM_LBUTTONUP:
      if (OnLButtonUp(PointFromLParam(lParam))) return 0;
      return std::nullopt;
    case WM_LBUTTONDBLCLK:
      if (OnLButtonDblClk(PointFromLParam(lParam))) return 0;
      return std::nullopt;
    case WM_RBUTTONDOWN:
      if (OnRButtonDown(PointFromLParam(lParam))) return 0;
      return std::nullopt;
    case WM_SETFOCUS:
      OnSetFocus(reinterpret_cast<Hwnd>(wParam));
      return std::nullopt;
    case WM_KILLFOCUS:
      OnKillFocus(reinterpret_cast<Hwnd>(wParam));
      return std::nullopt;
    default:
      // Every message not listed goes to OnMessage unchanged.
      return OnMessage(msg, wParam, lParam);
  }
}

std::optional<LResult> Window::DispatchNotify(WParam wParam, LParam lParam) {
  const Notify notify(wParam, lParam);
  // The child's object answers first; only when it returns nothing does the window's own OnNotify
  // see the record.
  if (Window* child = ReflectionTarget(*this, notify.from)) {
    if (auto result = child->OnReflectedNotify(notify)) return result;
  }
  return OnNotify(notify);
}

std::optional<LResult> Window::DispatchDrawItem(LParam lParam) {
  DrawItem item(lParam);
  // With a painter set, every menu record goes to it and is answered 1; without one, menu records
  // skip reflection and reach OnDrawItem.
  if (item.Type() == ODT_MENU && menuPainter_) {
    menuPainter_->DrawMenuItem(item);
    return 1;
  }
  if (item.Type() != ODT_MENU) {
    if (Window* child = ReflectionTarget(*this, item.Control())) {
      if (child->OnReflectedDrawItem(item)) return 1;
    }
  }
  if (OnDrawItem(item)) return 1;
  return std::nullopt;
}

std::optional<LResult> Window::DispatchMeasureItem(LParam lParam) {
  MeasureItem item(lParam);
  if (item.Type() == ODT_MENU && menuPainter_) {
    menuPainter_->MeasureMenuItem(item);
    return 1;
  }
  if (item.Type() != ODT_MENU) {
    // The measure record names the control only by id, so the child is found through the cached
    // GetDlgItem, which finds direct children only.
    if (Window* child = ReflectionTarget(*this, GetDlgItem(GetHwnd(), item.ControlId()))) {
      if (child->OnReflectedMeasureItem(item)) return 1;
    }
  }
  if (OnMeasureItem(item)) return 1;
  return std::nullopt;
}

// The default handlers decline everything: the bool and optional ones return false or nothing, so
// Dispatch leaves the message to default processing, and the void ones leave Dispatch's fixed
// answer.
bool Window::OnCommand(int, int, Hwnd) { return false; }
void Window::OnTimer(std::uintptr_t) {}
void Window::OnShowWindow(bool) {}
bool Window::OnPaint() { return false; }
bool Window::OnEraseBackground() { return false; }
void Window::OnDestroy() {}
void Window::OnSize(std::uint32_t, int, int) {}
bool Window::OnClose() { return false; }
std::optional<int> Window::OnNcHitTest(Point) { return std::nullopt; }
std::optional<LResult> Window::OnNotify(const Notify&) { return std::nullopt; }
bool Window::OnDrawItem(DrawItem&) { return false; }
bool Window::OnMeasureItem(MeasureItem&) { return false; }
std::optional<LResult> Window::OnReflectedNotify(const Notify&) { return std::nullopt; }
bool Window::OnReflectedDrawItem(DrawItem&) { return false; }
bool Window::OnReflectedMeasureItem(MeasureItem&) { return false; }
void Window::OnHScroll(const Scroll&) {}
bool Window::OnKeyDown(std::uint32_t) { return false; }
bool Window::OnChar(std::uint32_t) { return false; }
std::optional<LResult> Window::OnGetDlgCode() { return std::nullopt; }
bool Window::OnMouseMove(Point) { return false; }
void Window::OnMouseLeave() {}
bool Window::OnLButtonDown(Point) { return false; }
bool Window::OnLButtonUp(Point) { return false; }
bool Window::OnLButtonDblClk(Point) { return false; }
bool Window::OnRButtonDown(Point) { return false; }
void Window::OnSetFocus(Hwnd) {}
void Window::OnKillFocus(Hwnd) {}
std::optional<LResult> Window::OnMessage(std::uint32_t, WParam, LParam) { return std::nullopt; }

}  // namespace plat
