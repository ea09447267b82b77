// A progress bar.
#pragma once

#include "platform/controls/control.h"

namespace plat {

class ProgressBar : public Control {
 public:
  using Control::Control;

  // The 32-bit form takes the full low and high limits in wParam and lParam.
  void SetRange(int low, int high) const { Send(PBM_SETRANGE32, static_cast<WParam>(low), high); }
  void SetPos(int position) const { Send(PBM_SETPOS, static_cast<WParam>(position)); }
  int GetPos() const { return static_cast<int>(Send(PBM_GETPOS)); }
  // For PBM_GETRANGE, a nonzero wParam returns the low limit and zero returns the high one.
  int GetRangeMin() const { return static_cast<int>(Send(PBM_GETRANGE, 1)); }
  int GetRangeMax() const { return static_cast<int>(Send(PBM_GETRANGE, 0)); }
};

}  // namespace plat
