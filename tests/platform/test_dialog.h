// A small dialog for the backend tests: records what it receives.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/dialog.h"

namespace qe::test {

// A label, OK, Cancel, a drop list, a check box and three radio buttons. WS_GROUP on 301 and on
// 303 starts a group, so 301 and 302 share one group and 303 stands alone.
inline const plat::ControlTemplate kTestControls[] = {
    {100, plat::ControlKind::Static, 5, 5, 100, 10, "label"},
    {IDOK, plat::ControlKind::DefPushButton, 5, 20, 50, 14, "OK"},
    {IDCANCEL, plat::ControlKind::PushButton, 60, 20, 50, 14, "Cancel"},
    {200, plat::ControlKind::ComboDropList, 5, 40, 100, 60},
    {300, plat::ControlKind::CheckBox, 5, 60, 100, 10, "check"},
    {301, plat::ControlKind::RadioButton, 5, 70, 100, 10, "one", WS_GROUP},
    {302, plat::ControlKind::RadioButton, 5, 80, 100, 10, "two"},
    {303, plat::ControlKind::RadioButton, 5, 90, 100, 10, "other group", WS_GROUP},
    {400, plat::ControlKind::Static, 5, 100, 10, 10, "", 0, nullptr, 0, false},
};

inline const plat::DialogTemplate kTestDialog{
    1, 200, 120, "Test dialog", "Trebuchet MS", 8, WS_POPUP | WS_CAPTION, kTestControls};

class TestDialog : public plat::Dialog {
 public:
  TestDialog() : plat::Dialog(kTestDialog) {}

  // Timer ids in the order OnTimer received them.
  std::vector<std::uintptr_t> ticks;
  std::vector<std::int64_t> tickTimes;
  // Each command id, recorded before the base class handles the command.
  std::vector<int> commands;
  std::function<void()> onInit;
  std::function<void(std::uintptr_t)> onTimer;
  // When the hook returns a value, that value is the answer and the base never sees the message;
  // nullopt passes the message on.
  std::function<std::optional<plat::LResult>(std::uint32_t, plat::WParam, plat::LParam)> onMessage;

 protected:
  bool OnInitDialog() override {
    // The hook runs during dialog initialisation; true is returned whether or not a hook is set.
    if (onInit) onInit();
    return true;
  }
  void OnTimer(std::uintptr_t id) override {
    ticks.push_back(id);
    // The tick is recorded before the hook runs, so the hook already counts its own tick.
    if (onTimer) onTimer(id);
  }
  bool OnCommand(int id, int code, plat::Hwnd control) override {
    commands.push_back(id);
    return plat::Dialog::OnCommand(id, code, control);
  }
  std::optional<plat::LResult> OnMessage(std::uint32_t msg, plat::WParam w, plat::LParam l) override {
    if (onMessage) {
      if (auto result = onMessage(msg, w, l)) return result;
    }
    return plat::Dialog::OnMessage(msg, w, l);
  }
};

}  // namespace qe::test
