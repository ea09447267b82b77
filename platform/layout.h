// Placing windows: dialog units, centring, and controls created at run time
// from a template row.
#pragma once

#include "platform/dialog_template.h"
#include "platform/types.h"

namespace plat {

// Dialog units of `dialog`'s font to pixels (MapDialogRect).
Rect DialogUnitsToPixels(Hwnd dialog, const Rect& units);

// The width of a vertical scroll bar (SM_CXVSCROLL).
int VerticalScrollBarWidth();

// Centres a top-level window over `over`, or over the desktop when `over`
// is nullptr, keeping it on the desktop.
void CenterWindow(Hwnd window, Hwnd over);

// Creates one control of `parent` from a template row, in `parent`'s dialog
// units, as the dialog's own controls are created (a custom row gets its
// object). Returns nullptr when it could not be created.
Hwnd CreateControl(Hwnd parent, const ControlTemplate& row);

}  // namespace plat
