// A static text label or picture.
#pragma once

#include "platform/controls/control.h"

namespace plat {

class StaticControl : public Control {
 public:
  using Control::Control;

  // Shows an icon resource (SS_ICON statics).
  void SetIcon(int iconId, int size = 32) const {
    Send(STM_SETICON, reinterpret_cast<WParam>(LoadIconResource(iconId, size)));
  }
  int GetIcon() const { return IconResourceId(reinterpret_cast<IconHandle>(Send(STM_GETICON))); }
};

}  // namespace plat
