/*
 * Custom-draws the trackbar's channel and thumb. At prepaint, OnReflectedNotify asks the trackbar
 * for per-item notices, then paints the channel or thumb itself and tells the trackbar to skip its
 * own drawing of them. Other parts, such as the tics, keep the default drawing. DrawChannel
 * remembers where the filled part ended, so that a thumb move can force a full repaint.
 */
#include "ui/controls/slider.h"

#include <algorithm>
#include <memory>

#include "platform/messages.h"
#include "platform/painter.h"

namespace {

// Height of the well, in pixels.
constexpr int kWellHeight = 6;

plat::ColorRef Lighter(plat::ColorRef colour) {
  // Halfway to white per channel with integer division: 0 becomes 127 and 200 becomes 227.
  auto half = [](std::uint8_t value) { return static_cast<std::uint8_t>((value + 255) / 2); };
  return plat::Rgb(half(plat::RedOf(colour)), half(plat::GreenOf(colour)),
                   half(plat::BlueOf(colour)));
}

}  // namespace

void CSliderCtrl::DrawChannel(plat::Painter& painter, const plat::Rect& channel) {
  const bool enabled = plat::IsWindowEnabled(GetHwnd());
  const int middle = channel.top + channel.Height() / 2;
  // The well is centred on the channel: a channel from 10 with height 20 has middle 20, giving a
  // well from 17 to 23.
  const plat::Rect well{channel.left, middle - kWellHeight / 2, channel.right,
                        middle - kWellHeight / 2 + kWellHeight};
  // The gradient runs along the whole well; right of the thumb it is
  // covered.
  if (enabled) {
    const plat::ColorRef highlight = plat::SystemColor(COLOR_HIGHLIGHT);
    painter.Gradient(well, Lighter(highlight), highlight, plat::GradientDirection::Horizontal);
  } else {
    painter.Fill(well, plat::SystemColor(COLOR_BTNSHADOW));
  }
  plat::RectRecord thumb{};
  plat::SendMessage(GetHwnd(), TBM_GETTHUMBRECT, 0, reinterpret_cast<plat::LParam>(&thumb));
  // The fill ends at the thumb's centre, clamped into the well: a thumb spanning 40..50 fills up
  // to 45.
  const int filledRight = std::clamp((thumb.left + thumb.right) / 2, well.left, well.right);
  if (filledRight < well.right) {
    painter.Fill({filledRight, well.top, well.right, well.bottom}, plat::SystemColor(COLOR_WINDOW));
  }
  // The trackbar repaints only around the old and the new thumb; the
  // stretch of well between them changes too.
  if (filledRight != m_nFilledRight) {
    m_nFilledRight = filledRight;
    // The repaint this asks for finds filledRight equal to the stored value, so it does not
    // trigger another.
    plat::InvalidateWindow(GetHwnd(), false);
  }
  painter.Frame(well, plat::SystemColor(COLOR_BTNSHADOW));
}

void CSliderCtrl::DrawThumb(plat::Painter& painter, const plat::Rect& thumb) const {
  if (plat::IsWindowEnabled(GetHwnd())) {
    painter.Gradient(thumb, plat::SystemColor(COLOR_BTNHIGHLIGHT), plat::SystemColor(COLOR_BTNFACE),
                     plat::GradientDirection::Vertical);
    painter.Frame(thumb, plat::SystemColor(COLOR_3DDKSHADOW));
  } else {
    painter.Fill(thumb, plat::SystemColor(COLOR_BTNFACE));
    painter.Frame(thumb, plat::SystemColor(COLOR_BTNSHADOW));
  }
}

std::optional<plat::LResult> CSliderCtrl::OnReflectedNotify(const plat::Notify& notify) {
  if (notify.code != NM_CUSTOMDRAW) return std::nullopt;
  const auto& record = notify.As<plat::ControlCustomDrawRecord>();
  // Returning CDRF_NOTIFYITEMDRAW here is what makes the trackbar send the item-prepaint notices
  // handled below.
  if (record.stage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
  if (record.stage != CDDS_ITEMPREPAINT) return CDRF_DODEFAULT;
  const plat::Rect rect = plat::ToRect(record.rect);
  if (record.itemSpec == TBCD_CHANNEL) {
    DrawChannel(*plat::PainterOnDeviceContext(record.dc, rect, false), rect);
    // Skipping the default keeps the trackbar from drawing its own channel over this one.
    return CDRF_SKIPDEFAULT;
  }
  if (record.itemSpec == TBCD_THUMB) {
    DrawThumb(*plat::PainterOnDeviceContext(record.dc, rect, false), rect);
    return CDRF_SKIPDEFAULT;
  }
  return CDRF_DODEFAULT;
}
