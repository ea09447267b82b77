/*
 * Paints the progress bar itself and lets a new position glide into place. OnMessage sees
 * PBM_SETPOS and PBM_SETRANGE32 while Position() still gives the old value. It repaints the whole
 * bar and, with a period set, starts a timer. OnTimer moves m_dShown a third of the way to the
 * bar's position at each tick. OnPaint fills the well up to m_dShown. m_bAnimating ties these
 * together: while it is false, painting shows the position as it stands. The setters repaint only
 * when something changed.
 */
#include "ui/controls/gradient_progress.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/controls/progress_bar.h"
#include "platform/painter.h"
#include "ui/controls/bar_caption.h"

namespace {

// The caption of a label left empty.
constexpr const char* kPercentFormat = "%d%%";
// Each tick covers this share of the way still to go.
constexpr double kGlideShare = 1.0 / 3.0;

}  // namespace

void CGradientProgressCtrl::SetColours(plat::ColorRef start, plat::ColorRef middle,
                                       plat::ColorRef end) {
  // The same three colours return early, so a page that sets them on every update causes no
  // repaint.
  if (start == m_clrStart && middle == m_clrMiddle && end == m_clrEnd) return;
  m_clrStart = start;
  m_clrMiddle = middle;
  m_clrEnd = end;
  plat::InvalidateWindow(GetHwnd(), false);
}

void CGradientProgressCtrl::SetCaptionFormat(std::string format) {
  // Switching from a ready text to a format repaints even when the string is the same, because the
  // same string now reads differently.
  if (m_bCaptionIsFormat && format == m_strCaption) return;
  m_strCaption = std::move(format);
  m_bCaptionIsFormat = true;
  plat::InvalidateWindow(GetHwnd(), false);
}

void CGradientProgressCtrl::SetCaptionText(std::string text) {
  if (!m_bCaptionIsFormat && text == m_strCaption) return;
  m_strCaption = std::move(text);
  m_bCaptionIsFormat = false;
  plat::InvalidateWindow(GetHwnd(), false);
}

void CGradientProgressCtrl::SetAnimationPeriod(std::uint32_t milliseconds) {
  m_nAnimationPeriod = milliseconds;
  // A zero period stops a glide already under way, and the next paint shows the position itself.
  if (milliseconds == 0) StopAnimation();
}

std::string CGradientProgressCtrl::Caption() const {
  if (!m_bCaptionIsFormat) return m_strCaption;
  // The caption follows Position(), not m_dShown, so while the fill glides the number already
  // shows the target. For example, an empty label at position 40 gives "40%".
  return FormatBarCaption(m_strCaption.empty() ? kPercentFormat : m_strCaption, Position());
}

int CGradientProgressCtrl::Position() const { return plat::ProgressBar(GetHwnd()).GetPos(); }

int CGradientProgressCtrl::FilledWidth(double position, int width) const {
  const plat::ProgressBar bar(GetHwnd());
  const int low = bar.GetRangeMin();
  const int span = bar.GetRangeMax() - low;
  // An empty or inverted range, or no width, fills nothing instead of dividing by zero or a
  // negative span.
  if (span <= 0 || width <= 0) return 0;
  // The clamp keeps positions outside the range inside the well. For example, range 0..200,
  // position 50 and width 98 give a share of 0.25 and 24.5 pixels, which lround makes 25.
  const double share = std::clamp((position - low) / span, 0.0, 1.0);
  return static_cast<int>(std::lround(share * width));
}

void CGradientProgressCtrl::StopAnimation() {
  if (!m_bAnimating) return;
  m_bAnimating = false;
  // Without a window there is no timer to kill, but the flag is still cleared.
  if (HasWindow()) plat::KillTimer(GetHwnd(), kAnimationTimer);
}

std::optional<plat::LResult> CGradientProgressCtrl::OnMessage(std::uint32_t msg,
                                                              plat::WParam wParam,
                                                              plat::LParam) {
  // The bar keeps range and position; this only decides how a change
  // shows. The caption is centred over the whole bar, so all of it is
  // painted again, not only the stretch the system would. A position set
  // again as it is shows nothing new.
  if (msg == PBM_SETPOS && static_cast<int>(wParam) == Position()) return std::nullopt;
  if (msg == PBM_SETPOS || msg == PBM_SETRANGE32) plat::InvalidateWindow(GetHwnd(), false);
  if (msg == PBM_SETPOS) {
    // With no period, or a hidden bar, there is no glide, so the next paint jumps straight to the
    // new position.
    if (m_nAnimationPeriod == 0 || !plat::IsWindowVisible(GetHwnd())) {
      StopAnimation();
    } else if (!m_bAnimating) {
      // Position() is still the old position here, so the glide starts from where the bar stood. A
      // glide already running keeps its m_dShown and just heads for the new target.
      m_dShown = Position();
      // If SetTimer fails, m_bAnimating stays false and the bar jumps to the new position.
      m_bAnimating = plat::SetTimer(GetHwnd(), kAnimationTimer, m_nAnimationPeriod) != 0;
    }
  }
  return std::nullopt;
}

void CGradientProgressCtrl::OnTimer(std::uintptr_t id) {
  if (id != kAnimationTimer || !m_bAnimating) return;
  const int target = Position();
  // For example, shown 0 and target 90 give 30, then 50, then 63.3, and so on.
  m_dShown += (target - m_dShown) * kGlideShare;
  // This is the well's width (the client area less the one-pixel frame on each side), so arrival
  // is judged in the pixels actually painted.
  const int width = std::max(plat::GetClientRect(GetHwnd()).Width() - 2, 0);
  // The glide ends once both positions fill the same pixel width, which spares the endless tail of
  // ever smaller steps.
  if (std::abs(FilledWidth(m_dShown, width) - FilledWidth(target, width)) < 1) {
    m_dShown = target;
    StopAnimation();
  }
  plat::InvalidateWindow(GetHwnd(), false);
}

bool CGradientProgressCtrl::OnPaint() {
  // With no glide, the fill shows the bar's own position.
  if (!m_bAnimating) m_dShown = Position();
  plat::PaintScope scope(GetHwnd());
  plat::Painter& painter = scope.painter();
  const plat::Rect client = scope.Client();
  painter.Fill(client, plat::SystemColor(COLOR_WINDOW));
  painter.Frame(client, plat::SystemColor(COLOR_BTNSHADOW));
  const plat::Rect well = client.Inflate(-1, -1);
  const int filled = FilledWidth(m_dShown, well.Width());
  if (filled > 0) {
    // The three colours stretch over the filled part only, not over the whole well.
    painter.Gradient({well.left, well.top, well.left + filled, well.bottom}, m_clrStart,
                     m_clrMiddle, m_clrEnd, plat::GradientDirection::Horizontal);
  }
  const std::string caption = Caption();
  if (!caption.empty()) {
    using namespace plat::text_format;
    const bool enabled = plat::IsWindowEnabled(GetHwnd());
    // The caption is centred over the whole well, drawn over the fill. kNoPrefix shows '&' as it
    // stands.
    painter.Text(well, caption, nullptr,
                 plat::SystemColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT),
                 kCenter | kVCenter | kSingleLine | kNoPrefix);
  }
  return true;
}
