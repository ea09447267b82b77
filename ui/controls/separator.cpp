/*
 * Draws the control's caption at the left, then an etched line from just after the caption to the
 * right edge, both centred in height.
 */
#include "ui/controls/separator.h"

#include <algorithm>
#include <string>

#include "platform/painter.h"

bool CSeparatorCtrl::OnReflectedDrawItem(plat::DrawItem& item) {
  using namespace plat::text_format;
  // Other owner-draw types are not handled here and return false.
  if (item.Type() != ODT_STATIC) return false;
  const plat::Rect bounds = item.Bounds();
  plat::Painter& painter = item.painter();
  painter.Fill(bounds, plat::SystemColor(COLOR_BTNFACE));
  const std::string caption = plat::GetWindowText(GetHwnd());
  int lineLeft = bounds.left;
  if (!caption.empty()) {
    const plat::ColorRef colour =
        plat::SystemColor(item.Disabled() ? COLOR_GRAYTEXT : COLOR_BTNTEXT);
    painter.Text(bounds, caption, nullptr, colour,
                 kLeft | kVCenter | kSingleLine | kNoPrefix | kEndEllipsis);
    // The line starts kGap past the measured caption: a caption 60 wide at left 0 starts it at 64.
    // The clamp stops at the right edge when the caption is wider.
    lineLeft =
        std::min(bounds.left + painter.MeasureText(caption, nullptr).cx + kGap, bounds.right);
  }
  // The etched edge is two pixels high (shadow over highlight), centred.
  const int top = bounds.top + (bounds.Height() - 2) / 2;
  // When the caption fills the control, no line is drawn.
  if (lineLeft < bounds.right) {
    painter.EtchedEdge({lineLeft, top, bounds.right, top + 2}, plat::edge::kTop);
  }
  return true;
}
