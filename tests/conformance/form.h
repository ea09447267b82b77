// A dialog with one control of each common kind, for the conformance
// tests: writes down the commands and notifications it receives.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/dialog.h"

namespace qe::conformance {

// Control ids of the form. IDOK and IDCANCEL serve as ids of its two buttons too.
enum FormId {
  kLabel = 100,
  kCombo = 200,
  kCheck = 300,
  kRadioOne = 301,
  kRadioTwo = 302,
  kRadioOther = 303,
  kHidden = 400,
  kEdit = 500,
  kList = 600,
};

// The row order is the tab order. WS_GROUP starts a radio group at kRadioOne and another at
// kRadioOther, and the one on IDOK ends the second group. The kHidden row passes false in its last
// field.
inline const plat::ControlTemplate kFormControls[] = {
    {kLabel, plat::ControlKind::Static, 5, 5, 100, 10, "label"},
    {kEdit, plat::ControlKind::Edit, 5, 18, 100, 12, ""},
    {kCombo, plat::ControlKind::ComboDropList, 5, 34, 100, 60},
    {kCheck, plat::ControlKind::CheckBox, 5, 50, 100, 10, "check"},
    {kRadioOne, plat::ControlKind::RadioButton, 5, 62, 100, 10, "one", WS_GROUP | WS_TABSTOP},
    {kRadioTwo, plat::ControlKind::RadioButton, 5, 74, 100, 10, "two"},
    {kRadioOther, plat::ControlKind::RadioButton, 5, 86, 100, 10, "other group",
     WS_GROUP | WS_TABSTOP},
    {kList, plat::ControlKind::ListBox, 110, 5, 80, 60},
    {IDOK, plat::ControlKind::DefPushButton, 110, 90, 40, 14, "OK", WS_GROUP},
    {IDCANCEL, plat::ControlKind::PushButton, 155, 90, 40, 14, "Cancel"},
    {kHidden, plat::ControlKind::Static, 5, 100, 10, 10, "", 0, nullptr, 0, false},
};

inline constexpr const char* kFormCaption = "Conformance form";

inline const plat::DialogTemplate kForm{1,
                                        200,
                                        110,
                                        kFormCaption,
                                        "MS Shell Dlg",
                                        8,
                                        WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                        kFormControls};

// A notification a control sent: (control id, code).
using Heard = std::pair<int, int>;

// Each WM_COMMAND is recorded and then passed on to the base class, so its default handling still
// runs, such as ending a modal run on IDOK or IDCANCEL.
class Form : public plat::Dialog {
 public:
  explicit Form(const plat::DialogTemplate& tpl = kForm) : plat::Dialog(tpl) {}

  // Notices are kept in the order they arrive. Tests clear this to count only from a given point.
  std::vector<Heard> heard;
  std::vector<std::uintptr_t> ticks;
  // Runs inside OnInitDialog, before the dialog is shown. An unset function is skipped.
  std::function<void()> onInit;

  // Keeps the notices from one control, in their order of arrival.
  std::vector<Heard> HeardFrom(int id) const {
    std::vector<Heard> from;
    for (const Heard& each : heard) {
      if (each.first == id) from.push_back(each);
    }
    return from;
  }

 protected:
  bool OnInitDialog() override {
    if (onInit) onInit();
    // Returning true lets the system give the focus to the first tab stop.
    return true;
  }
  void OnTimer(std::uintptr_t id) override { ticks.push_back(id); }
  bool OnCommand(int id, int code, plat::Hwnd control) override {
    heard.emplace_back(id, code);
    return plat::Dialog::OnCommand(id, code, control);
  }
};

}  // namespace qe::conformance
