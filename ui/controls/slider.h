// The slider of the settings pages: a "msctls_trackbar32" (range,
// position, line and page size, tic frequency through the TBM_ messages,
// plat::Trackbar; keys and WM_HSCROLL to the parent as the system's) with a
// look of its own through the trackbar's custom draw: a well whose part
// left of the thumb is filled, and a shaded thumb. The tic marks are the
// system's.
#pragma once

#include "platform/control_class.h"

class CSliderCtrl : public plat::CustomControl {
 public:
  static constexpr plat::ControlClass kClass = plat::MakeControlClass<CSliderCtrl>(
      "QeSlider", "msctls_trackbar32", TBS_AUTOTICKS | TBS_BOTTOM);

 protected:
  std::optional<plat::LResult> OnReflectedNotify(const plat::Notify& notify) override;

 private:
  void DrawChannel(plat::Painter& painter, const plat::Rect& channel);
  void DrawThumb(plat::Painter& painter, const plat::Rect& thumb) const;

  // Where the filled part of the well ended at the last paint (-1 before
  // the first).
  int m_nFilledRight = -1;
};
