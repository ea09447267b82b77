// A caption with an etched line after it, across the rest of the control:
// the title over a group of settings or a list. An owner-drawn "Static";
// the caption is its window text in its font (the dialog's), greyed while
// the control is disabled, and shown as it stands ('&' is no mnemonic).
#pragma once

#include "platform/control_class.h"

class CSeparatorCtrl : public plat::CustomControl {
 public:
  static constexpr plat::ControlClass kClass =
      plat::MakeControlClass<CSeparatorCtrl>("QeSeparator", "Static", SS_OWNERDRAW);
  // Pixels between the caption and the line.
  static constexpr int kGap = 4;

 protected:
  bool OnReflectedDrawItem(plat::DrawItem& item) override;
};
