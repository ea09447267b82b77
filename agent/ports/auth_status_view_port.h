// The authentication status view, as the agent reaches it: while the
// configuration window exists the agent attaches the view's window to the
// status lines (agent/status_lines.h), which post each new line to it.
#pragma once

#include "platform/types.h"

class AuthStatusViewPort {
 public:
  virtual ~AuthStatusViewPort() = default;

  virtual plat::Hwnd GetHwnd() const = 0;
};
