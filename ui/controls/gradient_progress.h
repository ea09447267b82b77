// The gradient progress bar of the link status, the network detail and the
// WPS run: a "msctls_progress32" (range and position through the PBM_
// messages, plat::ProgressBar) that paints itself: a sunken well, the part
// up to the position filled with a gradient of three colours (start to
// middle over its first half, middle to end over the second), and a
// caption over the whole bar.
//
// The caption is either a label, a language text used as a format with the
// position ("Link Quality %d%%"; an empty label shows "%d%%"), or a ready
// text shown as it stands (an empty one shows nothing).
//
// With an animation period, a new position is not jumped to: the filled
// part glides there, a third of the way at each tick, and the timer stops
// once it has arrived. The caption always shows the position itself.
#pragma once

#include <cstdint>
#include <string>

#include "platform/control_class.h"

class CGradientProgressCtrl : public plat::CustomControl {
 public:
  static constexpr plat::ControlClass kClass = plat::MakeControlClass<CGradientProgressCtrl>(
      "QeGradientProgress", "msctls_progress32", PBS_SMOOTH);
  // Far from the ids the progress bar itself may use.
  static constexpr std::uintptr_t kAnimationTimer = 0x5147;

  void SetColours(plat::ColorRef start, plat::ColorRef middle, plat::ColorRef end);
  void SetCaptionFormat(std::string format);
  void SetCaptionText(std::string text);
  // Milliseconds between the steps of the glide to a new position; 0 (the
  // default) moves at once.
  void SetAnimationPeriod(std::uint32_t milliseconds);

  // The text the caption shows now.
  std::string Caption() const;

 protected:
  bool OnPaint() override;
  bool OnEraseBackground() override { return true; }
  void OnTimer(std::uintptr_t id) override;
  std::optional<plat::LResult> OnMessage(std::uint32_t msg, plat::WParam wParam,
                                         plat::LParam lParam) override;

 private:
  int Position() const;
  // The width in pixels that `position` fills of `width`.
  int FilledWidth(double position, int width) const;
  void StopAnimation();

  plat::ColorRef m_clrStart = plat::Rgb(0, 255, 0);
  plat::ColorRef m_clrMiddle = plat::Rgb(0xA6, 0xCA, 0xF0);
  plat::ColorRef m_clrEnd = plat::Rgb(0, 255, 0);
  std::string m_strCaption;
  bool m_bCaptionIsFormat = true;
  std::uint32_t m_nAnimationPeriod = 0;
  bool m_bAnimating = false;
  // The position the filled part shows, between two positions while it
  // glides.
  double m_dShown = 0;
};
