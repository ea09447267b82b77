// What the control tests share: a small shown dialog made from the rows
// under test, which records the clicks and scroll notices it gets, and
// look-ups in display lists.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "platform/dialog.h"
#include "platform/headless/display_list.h"

namespace qe::test {

class ControlDialog : public plat::Dialog {
 public:
  explicit ControlDialog(std::span<const plat::ControlTemplate> rows)
      : plat::Dialog({900, 300, 150, "Controls", "Trebuchet MS", 8,
                      WS_POPUP | WS_CAPTION | WS_VISIBLE, rows}) {}

  struct ScrollNotice {
    plat::Hwnd control;
    std::uint32_t code;
    int position;
  };

  // BN_CLICKED, by control id.
  std::vector<int> clicks;
  std::vector<ScrollNotice> scrolls;
  // Sees every WM_HSCROLL and WM_COMMAND first.
  std::function<void(const plat::Scroll&)> onScroll;
  std::function<void(int id, int code, plat::Hwnd control)> onCommand;

 protected:
  bool OnCommand(int id, int code, plat::Hwnd control) override {
    if (onCommand) onCommand(id, code, control);
    if (code == BN_CLICKED) clicks.push_back(id);
    return plat::Dialog::OnCommand(id, code, control);
  }
  void OnHScroll(const plat::Scroll& scroll) override {
    const auto position = static_cast<int>(plat::SendMessage(scroll.control, TBM_GETPOS, 0, 0));
    scrolls.push_back({scroll.control, scroll.code, position});
    if (onScroll) onScroll(scroll);
  }
};

inline std::vector<headless::DrawCommand> OfKind(const headless::DisplayList& list,
                                                 headless::DrawCommand::Kind kind) {
  std::vector<headless::DrawCommand> found;
  for (const auto& command : list) {
    if (command.kind == kind) found.push_back(command);
  }
  return found;
}

}  // namespace qe::test
