// A strip chart of recent values (the throughput charts): a column of two
// caption lines on the left ("Max" and the page's text for the maximum),
// and a plot whose top is the scale, with a grid that scrolls with the
// values, the newest value at the right edge, drawn as bars or a line.
// An owner-drawn "Static"; it paints itself.
#pragma once

#include <deque>
#include <string>

#include "platform/control_class.h"

class CStripChartCtrl : public plat::CustomControl {
 public:
  static constexpr plat::ControlClass kClass =
      plat::MakeControlClass<CStripChartCtrl>("QeStripChart", "Static", SS_OWNERDRAW);
  // Width of the caption column, in pixels.
  static constexpr int kCaptionWidth = 50;
  // Without a capacity, one value is kept for every this many pixels of the
  // plot.
  static constexpr int kDefaultPitch = 4;

  enum class Style { Bars, Line };

  void Clear();
  // The value at the top of the plot; values above it are drawn at the top.
  void SetScale(double top);
  // Adds the newest value; the oldest falls off the left once the chart
  // holds all that it shows.
  void AddValue(double value);
  // How many values the plot shows across its width.
  void SetCapacity(int count);
  void SetStyle(Style style);
  void SetColour(plat::ColorRef colour);
  // The two caption lines; the first is "Max" until changed.
  void SetCaptions(std::string first, std::string second);

  int Capacity() const;

 protected:
  bool OnReflectedDrawItem(plat::DrawItem& item) override;

 private:
  void DrawCaptions(plat::Painter& painter, const plat::Rect& column, bool enabled) const;
  void DrawGrid(plat::Painter& painter, const plat::Rect& plot, double pitch) const;
  void DrawValues(plat::Painter& painter, const plat::Rect& plot, double pitch) const;
  void Redraw();

  std::deque<double> m_values;
  double m_dScale = 0;
  int m_nCapacity = 0;
  // Values added since the chart was cleared: the grid moves with them.
  long long m_nAdded = 0;
  Style m_style = Style::Bars;
  plat::ColorRef m_clrValues = plat::Rgb(0, 255, 0);
  std::string m_strFirstCaption = "Max";
  std::string m_strSecondCaption;
};
