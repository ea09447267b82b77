/*
 * Draws a scrolling strip chart in an owner-drawn static. AddValue appends values at the right and
 * drops the oldest while more than Capacity are held. Each setter invalidates the window without
 * erasing, so the next paint shows the new state. OnReflectedDrawItem splits the control into a
 * caption column and a plot, then draws the grid and the values at a pitch of plot width divided
 * by capacity. m_nAdded counts every value added until Clear and drives the grid's leftward
 * scroll.
 */
#include "ui/controls/strip_chart.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/painter.h"

namespace {

constexpr plat::ColorRef kPlotColour = plat::Rgb(0, 0, 0);
constexpr plat::ColorRef kGridColour = plat::Rgb(0, 80, 0);
constexpr plat::ColorRef kScaleColour = plat::Rgb(0, 160, 0);
// Pixels between two lines of the grid.
constexpr int kGridSpacing = 12;
constexpr int kGridRows = 4;
constexpr int kCaptionIndent = 2;

int Round(double value) { return static_cast<int>(std::lround(value)); }

}  // namespace

void CStripChartCtrl::Redraw() { plat::InvalidateWindow(GetHwnd(), false); }

void CStripChartCtrl::Clear() {
  m_values.clear();
  m_nAdded = 0;
  Redraw();
}

void CStripChartCtrl::SetScale(double top) {
  m_dScale = top;
  Redraw();
}

void CStripChartCtrl::AddValue(double value) {
  m_values.push_back(value);
  ++m_nAdded;
  while (static_cast<int>(m_values.size()) > Capacity()) m_values.pop_front();
  Redraw();
}

void CStripChartCtrl::SetCapacity(int count) {
  // A negative count becomes 0, which Capacity takes as following the control's width.
  m_nCapacity = std::max(count, 0);
  while (static_cast<int>(m_values.size()) > Capacity()) m_values.pop_front();
  Redraw();
}

void CStripChartCtrl::SetStyle(Style style) {
  m_style = style;
  Redraw();
}

void CStripChartCtrl::SetColour(plat::ColorRef colour) {
  m_clrValues = colour;
  Redraw();
}

void CStripChartCtrl::SetCaptions(std::string first, std::string second) {
  m_strFirstCaption = std::move(first);
  m_strSecondCaption = std::move(second);
  Redraw();
}

int CStripChartCtrl::Capacity() const {
  if (m_nCapacity > 0) return m_nCapacity;
  const int plotWidth = plat::GetClientRect(GetHwnd()).Width() - kCaptionWidth;
  // The minimum of 1 keeps the pitch division in OnReflectedDrawItem from dividing by zero, even
  // when the control is no wider than the caption column.
  return std::max(plotWidth / kDefaultPitch, 1);
}

void CStripChartCtrl::DrawCaptions(plat::Painter& painter, const plat::Rect& column,
                                   bool enabled) const {
  using namespace plat::text_format;
  const plat::ColorRef colour = plat::SystemColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
  // The first caption gets one line of the painter's font; the second takes the rest of the column
  // and wraps.
  const int lineHeight = painter.MeasureText("Max", nullptr).cy;
  const plat::Rect first{column.left + kCaptionIndent, column.top, column.right,
                         column.top + lineHeight};
  const plat::Rect second{first.left, first.bottom, column.right, column.bottom};
  painter.Text(first, m_strFirstCaption, nullptr, colour, kLeft | kSingleLine | kNoPrefix);
  painter.Text(second, m_strSecondCaption, nullptr, colour, kLeft | kWordBreak | kNoPrefix);
}

void CStripChartCtrl::DrawGrid(plat::Painter& painter, const plat::Rect& plot, double pitch) const {
  for (int row = 1; row < kGridRows; ++row) {
    // Rows 1 to 3 fall at the quarters: a plot 100 high gets lines at top+25, top+50 and top+75.
    const int y = plot.top + plot.Height() * row / kGridRows;
    painter.Line({plot.left, y}, {plot.right, y}, kGridColour);
  }
  // The columns move left with the values, as if the grid were drawn on
  // the strip.
  const int shift = Round(std::fmod(static_cast<double>(m_nAdded) * pitch, kGridSpacing));
  for (int x = plot.right - 1 - shift; x >= plot.left; x -= kGridSpacing) {
    painter.Line({x, plot.top}, {x, plot.bottom}, kGridColour);
  }
  // Drawn last so the full-scale line lies over any grid column.
  painter.Line({plot.left, plot.top}, {plot.right, plot.top}, kScaleColour);
}

// A full-scale value reaches the row under the scale line.
void CStripChartCtrl::DrawValues(plat::Painter& painter, const plat::Rect& plot,
                                 double pitch) const {
  const int height = plot.Height() - 1;
  auto heightOf = [&](double value) {
    // A non-positive scale or value draws at zero height; values above the scale are capped at
    // full height.
    if (m_dScale <= 0 || value <= 0) return 0;
    return Round(std::min(value / m_dScale, 1.0) * height);
  };
  plat::Point previous{};
  const int count = static_cast<int>(m_values.size());
  for (int age = 0; age < count; ++age) {
    const double value = m_values[static_cast<std::size_t>(count - 1 - age)];
    // Age 0 is the newest value, at the right edge. Both edges are rounded from the age, so bars
    // stay adjacent without accumulated error: at pitch 2.5, age 0 spans right-3..right and age 1
    // spans right-5..right-3.
    const int right = plot.right - Round(age * pitch);
    const int left = plot.right - Round((age + 1) * pitch);
    const int top = plot.bottom - heightOf(value);
    if (m_style == Style::Bars) {
      // Bars at least 3 pixels wide keep a one-pixel gap on their left; bars of zero height are
      // not filled.
      const int gap = pitch >= 3 ? 1 : 0;
      if (top < plot.bottom) painter.Fill({left + gap, top, right, plot.bottom}, m_clrValues);
      continue;
    }
    // Each point sits at its slot's centre, lifted to plot.bottom-1 so zero values stay inside the
    // plot; each older point is joined to the newer one before it.
    const plat::Point point{(left + right) / 2, std::min(top, plot.bottom - 1)};
    if (age > 0) painter.Line(point, previous, m_clrValues, 2);
    previous = point;
  }
}

bool CStripChartCtrl::OnReflectedDrawItem(plat::DrawItem& item) {
  // Items of any other type are left unhandled.
  if (item.Type() != ODT_STATIC) return false;
  const plat::Rect bounds = item.Bounds();
  plat::Painter& painter = item.painter();
  const plat::Rect column{bounds.left, bounds.top,
                          bounds.left + std::min(kCaptionWidth, bounds.Width()), bounds.bottom};
  const plat::Rect plot{column.right, bounds.top, bounds.right, bounds.bottom};
  painter.Fill(column, plat::SystemColor(COLOR_BTNFACE));
  DrawCaptions(painter, column, !item.Disabled());
  painter.Fill(plot, kPlotColour);
  const double pitch = static_cast<double>(plot.Width()) / Capacity();
  DrawGrid(painter, plot, pitch);
  DrawValues(painter, plot, pitch);
  return true;
}
