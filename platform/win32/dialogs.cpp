// WIN32 BACKEND: dialogs from template tables, built as in-memory dialog
// templates; controls made at run time from a template row; dialog units;
// and the system's message box.
#include "platform/win32/win32.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/control_class.h"
#include "platform/dialog.h"
#include "platform/graphics.h"
#include "platform/layout.h"
#include "platform/message_box.h"
#include "platform/win32/tray_icon.h"
#include "platform/win32/window_objects.h"

namespace plat::win32 {
namespace {

// Converts ANSI text (CP_ACP) to UTF-16, treating null as empty. The length from the first call
// includes the terminating NUL, so the result ends in L'\0' and Text writes that terminator too.
// For example, "OK" gives length 3: 'O', 'K', 0. If conversion fails, the result is a single NUL.
std::wstring Wide(const char* text) {
  const char* source = text ? text : "";
  const int length = ::MultiByteToWideChar(CP_ACP, 0, source, -1, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length > 0 ? length : 1), L'\0');
  if (length > 0) ::MultiByteToWideChar(CP_ACP, 0, source, -1, wide.data(), length);
  return wide;
}

// Writes a DLGTEMPLATE with its items into a WORD buffer.
class TemplateWriter {
 public:
  void Word(WORD value) { words_.push_back(value); }
  // Low word first, so the two WORDs lie in memory as one little-endian DWORD.
  void Dword(DWORD value) {
    Word(LOWORD(value));
    Word(HIWORD(value));
  }
  // Pads with a zero word when an odd number of words has been written. Each item of an in-memory
  // dialog template must start on a DWORD boundary from the template's start.
  void AlignDword() {
    if (words_.size() % 2) Word(0);
  }
  void Text(const char* text) {
    for (wchar_t ch : Wide(text)) Word(static_cast<WORD>(ch));
  }
  // Points into words_, so it stays valid only while this writer lives and nothing more is
  // appended.
  const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

 private:
  std::vector<WORD> words_;
};

// Writes the header fields in the order the dialog manager reads them: style, extended style, item
// count, x, y, cx, cy, menu, class, caption. The point size and face follow because DS_SETFONT is
// always added. A custom class is registered before its row is written, so that creating the
// dialog can find the class.
TemplateWriter BuildTemplate(const DialogTemplate& tpl) {
  TemplateWriter out;
  out.Dword(tpl.style | DS_SETFONT);
  out.Dword(tpl.exStyle);
  // The item count must equal the number of rows written below.
  out.Word(static_cast<WORD>(tpl.controls.size()));
  // x and y of the dialog are left at 0.
  out.Word(0);
  out.Word(0);
  out.Word(static_cast<WORD>(tpl.cx));
  out.Word(static_cast<WORD>(tpl.cy));
  out.Word(0);  // no menu
  out.Word(0);  // the dialog class
  out.Text(tpl.caption);
  out.Word(static_cast<WORD>(tpl.fontPoints));
  out.Text(tpl.fontFace);
  for (const ControlTemplate& row : tpl.controls) {
    if (row.kind == ControlKind::Custom && row.custom) EnsureControlClass(*row.custom);
    out.AlignDword();
    out.Dword(StyleOf(row));
    out.Dword(row.exStyle);
    out.Word(static_cast<WORD>(row.x));
    out.Word(static_cast<WORD>(row.y));
    out.Word(static_cast<WORD>(row.cx));
    out.Word(static_cast<WORD>(row.cy));
    out.Word(static_cast<WORD>(row.id));
    out.Text(ClassNameOf(row));
    const char* text = row.text.Get();
    // Text such as "#101" becomes 0xFFFF followed by the ordinal 101, the form a template uses for
    // a resource given by number.
    if (row.kind == ControlKind::Icon && text[0] == '#') {
      // An icon resource by number.
      out.Word(0xFFFF);
      out.Word(static_cast<WORD>(std::atoi(text + 1)));
    } else {
      out.Text(text);
    }
    // Size of the creation data: none follows.
    out.Word(0);  // no creation data
  }
  return out;
}

// Messages whose result a dialog procedure returns itself instead of
// through DWLP_MSGRESULT.
bool ReturnsDirectly(UINT msg) {
  // For these messages the dialog manager takes the procedure's return value as the result. Every
  // other message reports its result through DWLP_MSGRESULT.
  return msg == WM_INITDIALOG || msg == WM_CTLCOLORDLG || msg == WM_CTLCOLORSTATIC ||
         msg == WM_CTLCOLORBTN || msg == WM_CTLCOLOREDIT || msg == WM_COMPAREITEM ||
         msg == WM_VKEYTOITEM || msg == WM_CHARTOITEM || msg == WM_QUERYDRAGICON;
}

// The Window pointer comes in as the lParam of WM_INITDIALOG and is stored on the hwnd. Messages
// that arrive before it find no object and get FALSE, which means default handling.
INT_PTR CALLBACK DialogProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (IsTaskbarCreated(msg)) RestoreTrayIcons(hwnd);
  Window* window = nullptr;
  if (msg == WM_INITDIALOG) {
    window = reinterpret_cast<Window*>(lParam);
    SetWindowObject(hwnd, window);
    window->Attach(FromHWND(hwnd));
  } else {
    window = GetWindowObject(hwnd);
  }
  if (!window) return FALSE;
  const std::optional<LResult> result = GuardedDispatch(*window, msg, wParam, lParam);
  // Unlinks after dispatch, so the object sees WM_NCDESTROY itself, but no later message reaches
  // it.
  if (msg == WM_NCDESTROY) {
    SetWindowObject(hwnd, nullptr);
    window->Detach();
  }
  // An empty result means not handled; FALSE lets the dialog manager do its default.
  if (!result) return FALSE;
  if (ReturnsDirectly(msg)) return static_cast<INT_PTR>(*result);
  ::SetWindowLongPtrA(hwnd, DWLP_MSGRESULT, *result);
  return TRUE;
}

}  // namespace
}  // namespace plat::win32

namespace plat {

// Creates a modeless dialog. `this` travels as lParam to DialogProc's WM_INITDIALOG, which
// attaches the new window. The method only reports whether a window came back.
bool Dialog::Create(Hwnd parent) {
  const win32::TemplateWriter tpl = win32::BuildTemplate(Template());
  HWND hwnd = ::CreateDialogIndirectParamA(win32::Instance(), tpl.Get(), win32::ToHWND(parent),
                                           win32::DialogProc, reinterpret_cast<LPARAM>(this));
  return hwnd != nullptr;
}

int ShowMessageBox(Hwnd owner, const char* text, const char* caption, std::uint32_t type) {
  // MessageBoxA returns the id of the pressed button, or 0 on failure.
  return ::MessageBoxA(win32::ToHWND(owner), text, caption, type);
}

// MapDialogRect scales by the base units of the dialog's font, so `dialog` must be a dialog
// window.
Rect DialogUnitsToPixels(Hwnd dialog, const Rect& units) {
  RECT rect{units.left, units.top, units.right, units.bottom};
  ::MapDialogRect(win32::ToHWND(dialog), &rect);
  return {rect.left, rect.top, rect.right, rect.bottom};
}

int VerticalScrollBarWidth() { return ::GetSystemMetrics(SM_CXVSCROLL); }

// Centres over `over`, or over the desktop when none is given, then clamps into the work area. For
// example, with a work area of 0..1920, a width of 800 and a centred left of 2000, the result is
// min(2000, 1120) = 1120. The max keeps clamp's upper bound at least its lower bound when the
// window is wider than the work area; the window then sits at the work area's left or top.
void CenterWindow(Hwnd window, Hwnd over) {
  const Rect area = over ? GetWindowRect(over) : GetDesktopRect();
  RECT work{};
  ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  const Rect current = GetWindowRect(window);
  int left = area.left + (area.Width() - current.Width()) / 2;
  int top = area.top + (area.Height() - current.Height()) / 2;
  left = std::clamp(left, static_cast<int>(work.left), std::max<int>(work.left, work.right - current.Width()));
  top = std::clamp(top, static_cast<int>(work.top), std::max<int>(work.top, work.bottom - current.Height()));
  ::SetWindowPos(win32::ToHWND(window), nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Builds at run time the same control a template row gives: dialog units are mapped through
// `parent`, which must be a dialog. An icon row "#n" is created without text, and a 32-pixel icon
// from the cache is set afterwards. The control id goes in the menu argument, as a child window's
// id.
Hwnd CreateControl(Hwnd parent, const ControlTemplate& row) {
  if (row.kind == ControlKind::Custom && row.custom) win32::EnsureControlClass(*row.custom);
  const Rect pixels = DialogUnitsToPixels(parent, {row.x, row.y, row.x + row.cx, row.y + row.cy});
  const char* text = row.text.Get();
  const bool icon = row.kind == ControlKind::Icon && text[0] == '#';
  HWND hwnd = ::CreateWindowExA(row.exStyle, ClassNameOf(row), icon ? "" : text, StyleOf(row), pixels.left,
                                pixels.top, pixels.Width(), pixels.Height(), win32::ToHWND(parent),
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(row.id)), win32::Instance(), nullptr);
  if (!hwnd) return nullptr;
  // As the dialog's own controls: the dialog's font.
  ::SendMessageA(hwnd, WM_SETFONT, ::SendMessageA(win32::ToHWND(parent), WM_GETFONT, 0, 0), FALSE);
  if (icon) {
    ::SendMessageA(hwnd, STM_SETICON,
                   reinterpret_cast<WPARAM>(LoadIconResource(std::atoi(text + 1), 32)), 0);
  }
  return win32::FromHWND(hwnd);
}

}  // namespace plat
