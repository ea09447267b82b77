/*
 * Gives a custom control its parent and dialog id, and the WM_COMMAND notification a standard
 * control sends.
 */
#include "platform/control_class.h"

namespace plat {

Hwnd CustomControl::Parent() const { return GetParent(GetHwnd()); }

int CustomControl::Id() const { return GetDlgCtrlID(GetHwnd()); }

void CustomControl::NotifyParent(unsigned code) const {
  // The control's own handle goes in lParam, as a standard control's notification carries it.
  SendMessage(Parent(), WM_COMMAND, MakeWParam(static_cast<unsigned>(Id()), code),
              reinterpret_cast<LParam>(GetHwnd()));
}

}  // namespace plat
