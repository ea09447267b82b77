// A CCX page for the agent's tests: its window is the one the test window
// gives it, and it rotates the profile when the test says so.
#pragma once

#include <memory>

#include "agent/ports/ccx_page_port.h"

namespace qe::test {

class FakeCcxPage : public CcxPagePort {
 public:
  struct State {
    bool rotatesProfile = false;
  };

  FakeCcxPage(std::shared_ptr<State> state, plat::Hwnd window)
      : state_(std::move(state)), window_(window) {}

  plat::Hwnd GetHwnd() const override { return window_; }
  bool RotatesProfile() const override { return state_->rotatesProfile; }

 private:
  std::shared_ptr<State> state_;
  plat::Hwnd window_;
};

}  // namespace qe::test
