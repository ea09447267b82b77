// Dialog templates as data: one table in code per dialog gives its size in
// dialog units, its font, its styles and its controls. Both backends build
// the dialog from the same table; the Win32 backend as an in-memory
// DLGTEMPLATE, the headless backend as in-memory controls.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/win_constants.h"

namespace plat {

struct ControlClass;

// The kinds of control a template row can create.
enum class ControlKind {
  Static,         // text label
  Icon,           // picture from an icon resource (text is "#<number>")
  EtchedLine,     // horizontal etched line
  PushButton,
  DefPushButton,
  CheckBox,
  RadioButton,
  GroupBox,
  Edit,
  ComboDropList,  // drop-down list without an edit field
  ComboEdit,      // edit field with a drop-down list
  ListBox,
  ListView,       // report-style list
  ProgressBar,
  Trackbar,       // slider
  Custom,         // a control class of the program's own (ControlTemplate::custom)
};

// What a kind is in Windows terms: the window class a backend creates and
// the styles the kind always has. The headless backend behaves by class
// name, as Windows does.
struct ControlKindInfo {
  ControlKind kind;
  const char* className;
  std::uint32_t style;
};

inline constexpr ControlKindInfo kControlKinds[] = {
    {ControlKind::Static, "Static", SS_LEFT},
    {ControlKind::Icon, "Static", SS_ICON},
    {ControlKind::EtchedLine, "Static", SS_ETCHEDHORZ},
    {ControlKind::PushButton, "Button", BS_PUSHBUTTON | WS_TABSTOP},
    {ControlKind::DefPushButton, "Button", BS_DEFPUSHBUTTON | WS_TABSTOP},
    {ControlKind::CheckBox, "Button", BS_AUTOCHECKBOX | WS_TABSTOP},
    {ControlKind::RadioButton, "Button", BS_AUTORADIOBUTTON},
    {ControlKind::GroupBox, "Button", BS_GROUPBOX},
    {ControlKind::Edit, "Edit", WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP},
    {ControlKind::ComboDropList, "ComboBox", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
    {ControlKind::ComboEdit, "ComboBox", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP},
    {ControlKind::ListBox, "ListBox", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_BORDER | WS_VSCROLL | WS_TABSTOP},
    {ControlKind::ListView, "SysListView32", LVS_REPORT | WS_BORDER | WS_TABSTOP},
    {ControlKind::ProgressBar, "msctls_progress32", PBS_SMOOTH},
    {ControlKind::Trackbar, "msctls_trackbar32", TBS_AUTOTICKS | TBS_BOTTOM | WS_TABSTOP},
    {ControlKind::Custom, nullptr, 0},
};

constexpr const ControlKindInfo& KindInfo(ControlKind kind) {
  return kControlKinds[static_cast<std::size_t>(kind)];
}

// A control's text: a literal, or a text of the language table given by
// address (&g_Language.IDS_...), so that a misspelt key does not compile
// and the text is read when the control is created, in the language loaded
// then.
class ControlText {
 public:
  constexpr ControlText() = default;
  constexpr ControlText(const char* literal) : literal_(literal) {}
  constexpr ControlText(const std::string* key) : key_(key) {}

  const char* Get() const { return key_ ? key_->c_str() : literal_ ? literal_ : ""; }
  bool IsKey() const { return key_ != nullptr; }

 private:
  const char* literal_ = nullptr;
  const std::string* key_ = nullptr;
};

struct ControlTemplate {
  int id;
  ControlKind kind;
  // Position and size in dialog units.
  int x, y, cx, cy;
  ControlText text = {};
  // Style bits added to those the kind implies (WS_TABSTOP, ES_READONLY, ...).
  std::uint32_t style = 0;
  // The control's class when kind is Custom.
  const ControlClass* custom = nullptr;
  std::uint32_t exStyle = 0;
  // Placeholders that only give a position are created hidden.
  bool visible = true;
};

// The window class name and the full style a row creates its control with.
const char* ClassNameOf(const ControlTemplate& row);
std::uint32_t StyleOf(const ControlTemplate& row);

struct DialogTemplate {
  int id;
  // Size in dialog units.
  int cx, cy;
  const char* caption;
  const char* fontFace;
  int fontPoints;
  // Window style: WS_POPUP or WS_CHILD plus the frame bits it wants.
  std::uint32_t style;
  std::span<const ControlTemplate> controls;
  // Extended style: WS_EX_CONTROLPARENT on pages, so that Tab reaches the
  // controls of a child page from its parent.
  std::uint32_t exStyle = 0;
};

}  // namespace plat
