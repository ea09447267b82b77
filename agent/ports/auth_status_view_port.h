// The authentication status view, as the agent reaches it: while the
// configuration window exists the agent attaches the view's window to the
// status lines (agent/status_lines.h), which post each new line to it. The
// agent asks for the view once, right after the window is created: a window
// with a status view has it from the start.
#pragma once

#include "platform/types.h"

class AuthStatusViewPort {
 public:
  virtual ~AuthStatusViewPort() = default;

  virtual plat::Hwnd GetHwnd() const = 0;
};
