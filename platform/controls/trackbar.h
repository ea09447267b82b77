// A trackbar (slider). It tells its parent of moves with WM_HSCROLL.
#pragma once

#include "platform/controls/control.h"

namespace plat {

class Trackbar : public Control {
 public:
  using Control::Control;

  // Sets the minimum without a redraw and lets only the maximum message carry the redraw flag, so
  // setting the pair repaints at most once.
  void SetRange(int low, int high, bool redraw = true) const {
    Send(TBM_SETRANGEMIN, 0, low);
    Send(TBM_SETRANGEMAX, redraw ? 1 : 0, high);
  }
  int GetRangeMin() const { return static_cast<int>(Send(TBM_GETRANGEMIN)); }
  int GetRangeMax() const { return static_cast<int>(Send(TBM_GETRANGEMAX)); }
  // The wParam of 1 asks the control to redraw at the new position.
  void SetPos(int position) const { Send(TBM_SETPOS, 1, position); }
  int GetPos() const { return static_cast<int>(Send(TBM_GETPOS)); }
  void SetTicFreq(int frequency) const { Send(TBM_SETTICFREQ, static_cast<WParam>(frequency)); }
  void SetPageSize(int size) const { Send(TBM_SETPAGESIZE, 0, size); }
  void SetLineSize(int size) const { Send(TBM_SETLINESIZE, 0, size); }
};

}  // namespace plat
