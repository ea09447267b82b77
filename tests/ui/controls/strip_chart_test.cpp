/*
 * Tests a strip chart that plots its newest values against the right edge, in the area right of a
 * caption column, under a scale line along the top row. Values are drawn as bars, found in the
 * display list by the transmit colour, or as line segments in Line style. The fixture sets a
 * capacity of 29, so the plot width divided by 29 gives each value's pitch. Each test adds values,
 * runs the harness until idle and then reads what was drawn.
 */
#include "ui/controls/strip_chart.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/headless/harness.h"
#include "tests/ui/controls/control_dialog.h"

namespace {

using Kind = headless::DrawCommand::Kind;
using qe::test::OfKind;

constexpr int IDC_TX_CHART = 1241;
constexpr plat::ColorRef kTransmit = 0x00FF00;

const plat::ControlTemplate kRows[] = {
    {IDC_TX_CHART, plat::ControlKind::Custom, 10, 10, 200, 40, {}, 0, &CStripChartCtrl::kClass},
};

class StripChartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dialog.Create(nullptr));
    hwnd = machine.Item(dialog.GetHwnd(), IDC_TX_CHART);
    chart = plat::ControlObject<CStripChartCtrl>(hwnd);
    ASSERT_NE(chart, nullptr);
    chart->SetCapacity(29);
    chart->SetColour(kTransmit);
    machine.RunUntilIdle();
    client = plat::GetClientRect(hwnd);
  }

  // The value bars, oldest first.
  std::vector<plat::Rect> Bars() const {
    std::vector<plat::Rect> bars;
    for (const auto& fill : OfKind(machine.Drawn(hwnd), Kind::Fill)) {
      if (fill.colors[0] == kTransmit) bars.push_back(fill.rect);
    }
    std::reverse(bars.begin(), bars.end());
    return bars;
  }

  headless::Harness machine;
  qe::test::ControlDialog dialog{kRows};
  plat::Hwnd hwnd = nullptr;
  CStripChartCtrl* chart = nullptr;
  plat::Rect client;
};

TEST_F(StripChartTest, CaptionsScaleLineAndTheNewestValueAtTheRightEdge) {
  chart->SetScale(10.0);
  chart->SetCaptions("Max", "10.000 Mbps");
  chart->AddValue(5.0);
  chart->AddValue(10.0);
  chart->AddValue(2.5);
  machine.RunUntilIdle();
  const headless::DisplayList drawn = machine.Drawn(hwnd);

  const auto texts = OfKind(drawn, Kind::Text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "Max");
  EXPECT_EQ(texts[1].text, "10.000 Mbps");
  EXPECT_LE(texts[0].rect.bottom, texts[1].rect.top) << "two lines";
  EXPECT_LE(texts[1].rect.right, CStripChartCtrl::kCaptionWidth);

  // The scale line runs along the top of the plot, right of the captions.
  const plat::Rect scale{CStripChartCtrl::kCaptionWidth, 0, client.right, 0};
  const auto lines = OfKind(drawn, Kind::Line);
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                          [&](const auto& line) { return line.rect == scale; }));

  const std::vector<plat::Rect> bars = Bars();
  ASSERT_EQ(bars.size(), 3u);
  // The top row is the scale line, so a full bar is one pixel shorter than the client area.
  const int full = client.Height() - 1;
  EXPECT_EQ(bars[2].right, client.right) << "the newest value is at the right edge";
  EXPECT_EQ(bars[2].bottom, client.bottom);
  // A quarter of full, rounded to nearest: if full were 39, 9.75 rounds to 10, and (39 + 2) / 4 is
  // also 10.
  EXPECT_EQ(bars[2].Height(), (full + 2) / 4) << "2.5 of 10";
  EXPECT_EQ(bars[1].Height(), full) << "the scale reaches the line";
  EXPECT_EQ(bars[1].right, bars[2].left - 1) << "a pixel apart";
  EXPECT_LT(bars[0].right, bars[1].left);
  const int pitch = (client.Width() - CStripChartCtrl::kCaptionWidth) / 29;
  // Each bar is a pitch wide less the one-pixel gap, give or take a pixel of rounding.
  EXPECT_NEAR(bars[2].Width(), pitch - 1, 1);
}

TEST_F(StripChartTest, KeepsAsManyValuesAsItShowsAndClipsToTheScale) {
  chart->SetScale(4.0);
  // With room for 29, the 31 values keep 3 to 31; every one but 3 is at or above the scale of 4
  // and is clipped to full height.
  for (int i = 1; i <= 31; ++i) chart->AddValue(i);
  machine.RunUntilIdle();
  std::vector<plat::Rect> bars = Bars();
  ASSERT_EQ(bars.size(), 29u);
  EXPECT_GE(bars.front().left, CStripChartCtrl::kCaptionWidth) << "the oldest stays on the plot";
  EXPECT_EQ(bars.back().top, 1) << "31 of 4 stops under the scale line";
  EXPECT_LT(bars[0].Height(), bars[1].Height()) << "the oldest shown is 3";

  chart->SetScale(0.0);
  machine.RunUntilIdle();
  EXPECT_TRUE(Bars().empty()) << "nothing to scale against";

  chart->SetScale(4.0);
  // Clear drops the values while the scale stays set, so the empty chart comes from the clearing
  // alone.
  chart->Clear();
  machine.RunUntilIdle();
  EXPECT_TRUE(Bars().empty());
}

TEST_F(StripChartTest, LineStyleJoinsTheValues) {
  chart->SetStyle(CStripChartCtrl::Style::Line);
  chart->SetScale(1.0);
  for (double value : {0.0, 1.0, 0.5}) chart->AddValue(value);
  machine.RunUntilIdle();
  std::vector<headless::DrawCommand> segments;
  for (const auto& line : OfKind(machine.Drawn(hwnd), Kind::Line)) {
    if (line.colors[0] == kTransmit) segments.push_back(line);
  }
  ASSERT_EQ(segments.size(), 2u);
  // Each segment runs from an older point to the next newer one: 1.0 just
  // under the scale line, 0.5 half-way up, 0 on the bottom row.
  const int full = client.Height() - 1;
  // With full rows in the plot, 0.5 sits (full + 1) / 2 rows above the bottom edge.
  const int halfWay = client.bottom - (full + 1) / 2;
  // A segment's top and bottom hold the y of its older and newer ends, not a sorted rectangle; the
  // newer segment, 1.0 to 0.5, comes first and lies right of the older one, 0 to 1.0.
  EXPECT_EQ(segments[0].rect.top, 1);
  EXPECT_EQ(segments[0].rect.bottom, halfWay);
  EXPECT_EQ(segments[1].rect.top, client.bottom - 1);
  EXPECT_EQ(segments[1].rect.bottom, 1);
  EXPECT_LT(segments[1].rect.left, segments[0].rect.left);
}

}  // namespace
