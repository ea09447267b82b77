// WIN32 BACKEND: dialogs from template tables, built as in-memory dialog
// templates, and the system's message box.
#include "platform/win32/win32.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/message_box.h"

namespace plat::win32 {
namespace {

// Writes a DLGTEMPLATE with its items into a WORD buffer.
class TemplateWriter {
 public:
  void Word(WORD value) { words_.push_back(value); }
  void Dword(DWORD value) {
    Word(LOWORD(value));
    Word(HIWORD(value));
  }
  void AlignDword() {
    if (words_.size() % 2) Word(0);
  }
  void Text(const char* text) {
    const char* source = text ? text : "";
    const int length = ::MultiByteToWideChar(CP_ACP, 0, source, -1, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length > 0 ? length : 1), L'\0');
    if (length > 0) ::MultiByteToWideChar(CP_ACP, 0, source, -1, wide.data(), length);
    for (wchar_t ch : wide) Word(static_cast<WORD>(ch));
  }
  const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

 private:
  std::vector<WORD> words_;
};

struct ItemClass {
  WORD atom;
  DWORD style;
};

ItemClass ClassOf(ControlKind kind) {
  constexpr WORD kButton = 0x0080, kEdit = 0x0081, kStatic = 0x0082, kComboBox = 0x0085;
  switch (kind) {
    case ControlKind::Static:
      return {kStatic, SS_LEFT};
    case ControlKind::Icon:
      return {kStatic, SS_ICON};
    case ControlKind::PushButton:
      return {kButton, BS_PUSHBUTTON | WS_TABSTOP};
    case ControlKind::DefPushButton:
      return {kButton, BS_DEFPUSHBUTTON | WS_TABSTOP};
    case ControlKind::CheckBox:
      return {kButton, BS_AUTOCHECKBOX | WS_TABSTOP};
    case ControlKind::RadioButton:
      return {kButton, BS_AUTORADIOBUTTON};
    case ControlKind::GroupBox:
      return {kButton, BS_GROUPBOX};
    case ControlKind::Edit:
      return {kEdit, WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP};
    case ControlKind::ComboDropList:
      return {kComboBox, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP};
  }
  return {kStatic, SS_LEFT};
}

TemplateWriter BuildTemplate(const DialogTemplate& tpl) {
  TemplateWriter out;
  out.Dword(tpl.style | DS_SETFONT);
  out.Dword(0);
  out.Word(static_cast<WORD>(tpl.controls.size()));
  out.Word(0);
  out.Word(0);
  out.Word(static_cast<WORD>(tpl.cx));
  out.Word(static_cast<WORD>(tpl.cy));
  out.Word(0);  // no menu
  out.Word(0);  // the dialog class
  out.Text(tpl.caption);
  out.Word(static_cast<WORD>(tpl.fontPoints));
  out.Text(tpl.fontFace);
  for (const ControlTemplate& control : tpl.controls) {
    const ItemClass cls = ClassOf(control.kind);
    out.AlignDword();
    out.Dword(WS_CHILD | (control.visible ? WS_VISIBLE : 0) | cls.style | control.style);
    out.Dword(0);
    out.Word(static_cast<WORD>(control.x));
    out.Word(static_cast<WORD>(control.y));
    out.Word(static_cast<WORD>(control.cx));
    out.Word(static_cast<WORD>(control.cy));
    out.Word(static_cast<WORD>(control.id));
    out.Word(0xFFFF);
    out.Word(cls.atom);
    if (control.kind == ControlKind::Icon && control.text && control.text[0] == '#') {
      // An icon resource by number.
      out.Word(0xFFFF);
      out.Word(static_cast<WORD>(std::atoi(control.text + 1)));
    } else {
      out.Text(control.text);
    }
    out.Word(0);  // no creation data
  }
  return out;
}

// Messages whose result a dialog procedure returns itself instead of
// through DWLP_MSGRESULT.
bool ReturnsDirectly(UINT msg) {
  return msg == WM_INITDIALOG || msg == WM_CTLCOLORDLG || msg == WM_CTLCOLORSTATIC ||
         msg == WM_CTLCOLORBTN || msg == WM_CTLCOLOREDIT;
}

INT_PTR CALLBACK DialogProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window* window = nullptr;
  if (msg == WM_INITDIALOG) {
    window = reinterpret_cast<Window*>(lParam);
    ::SetWindowLongPtrA(hwnd, DWLP_USER, reinterpret_cast<LONG_PTR>(window));
    window->Attach(FromHWND(hwnd));
  } else {
    window = reinterpret_cast<Window*>(::GetWindowLongPtrA(hwnd, DWLP_USER));
  }
  if (!window) return FALSE;
  const std::optional<LResult> result = window->Dispatch(msg, wParam, lParam);
  if (msg == WM_NCDESTROY) {
    ::SetWindowLongPtrA(hwnd, DWLP_USER, 0);
    window->Detach();
  }
  if (!result) return FALSE;
  if (ReturnsDirectly(msg)) return static_cast<INT_PTR>(*result);
  ::SetWindowLongPtrA(hwnd, DWLP_MSGRESULT, *result);
  return TRUE;
}

}  // namespace
}  // namespace plat::win32

namespace plat {

bool Dialog::Create(Hwnd parent) {
  const win32::TemplateWriter tpl = win32::BuildTemplate(Template());
  HWND hwnd = ::CreateDialogIndirectParamA(win32::Instance(), tpl.Get(), win32::ToHWND(parent),
                                           win32::DialogProc, reinterpret_cast<LPARAM>(this));
  return hwnd != nullptr;
}

int ShowMessageBox(Hwnd owner, const char* text, const char* caption, std::uint32_t type) {
  return ::MessageBoxA(win32::ToHWND(owner), text, caption, type);
}

}  // namespace plat
