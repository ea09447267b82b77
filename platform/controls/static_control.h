// A static text label.
#pragma once

#include "platform/controls/control.h"

namespace plat {

class StaticControl : public Control {
 public:
  using Control::Control;
};

}  // namespace plat
