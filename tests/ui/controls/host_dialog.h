// A dialog that hosts controls for their tests: built from the rows given,
// shown, it records the commands its controls send and lets a test answer
// any other message.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "platform/dialog.h"

namespace qe::test {

struct SentCommand {
  int id;
  int code;
  plat::Hwnd from;
  friend bool operator==(const SentCommand&, const SentCommand&) = default;
};

class HostDialog : public plat::Dialog {
 public:
  explicit HostDialog(std::span<const plat::ControlTemplate> rows)
      : plat::Dialog({900, 240, 120, "Controls", "MS Shell Dlg", 8,
                      WS_POPUP | WS_CAPTION | WS_VISIBLE, rows}) {}

  std::vector<SentCommand> commands;
  std::function<std::optional<plat::LResult>(std::uint32_t, plat::WParam, plat::LParam)> onMessage;

  // The commands with notification code `code`.
  std::vector<SentCommand> CommandsWith(int code) const {
    std::vector<SentCommand> found;
    for (const SentCommand& each : commands) {
      if (each.code == code) found.push_back(each);
    }
    return found;
  }

 protected:
  bool OnCommand(int id, int code, plat::Hwnd from) override {
    commands.push_back({id, code, from});
    return true;
  }
  std::optional<plat::LResult> OnMessage(std::uint32_t msg, plat::WParam wParam,
                                         plat::LParam lParam) override {
    if (onMessage) {
      if (auto answer = onMessage(msg, wParam, lParam)) return answer;
    }
    return plat::Dialog::OnMessage(msg, wParam, lParam);
  }
};

}  // namespace qe::test
