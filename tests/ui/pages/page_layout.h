// The layout every page keeps: each control inside the page, in dialog
// units and on screen; no id used twice; no two shown controls on top of
// each other (a group box holds others; a drop-down list counts at its
// closed height, at most 14 units).
#pragma once

#include "ui/window/resize_dlg.h"

namespace qe::test {

// Checks a created page against the rules above, failing the test on each
// control that breaks one.
void ExpectLayoutKept(const CResizeDlg& page);

}  // namespace qe::test
