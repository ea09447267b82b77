// An authentication status view for the agent's tests: a real (empty) child
// window of the test window, so that the status lines have a view to post to.
#pragma once

#include "agent/ports/auth_status_view_port.h"
#include "platform/dialog.h"

namespace qe::test {

class FakeAuthStatusView : public AuthStatusViewPort {
 public:
  // Nothing to answer: the view is there or not.
  struct State {};

  explicit FakeAuthStatusView(plat::Hwnd parent) { view_.Create(parent); }

  plat::Hwnd GetHwnd() const override { return view_.GetHwnd(); }

 private:
  static constexpr plat::DialogTemplate kTemplate{432, 200, 100, "", "Trebuchet MS",
                                                  8,   WS_CHILD, {}};
  plat::Dialog view_{kTemplate};
};

}  // namespace qe::test
