// The CCX page, as the agent reaches it: the agent forwards the library's
// CCX messages to the page and asks whether it rotates the profile, which
// keeps the agent's CCX timer running.
#pragma once

#include "platform/types.h"

class CcxPagePort {
 public:
  virtual ~CcxPagePort() = default;

  // The page's window, which the agent forwards CCX messages to.
  virtual plat::Hwnd GetHwnd() const = 0;
  virtual bool RotatesProfile() const = 0;
};
