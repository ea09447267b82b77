/*
 * Checks the HT rate lookup for combinations of width, guard interval and MCS index, comparing
 * each rate as printed with one decimal, so 72.2 matches however the stored value rounds. MCS 32
 * has rates only at 40 MHz, and 33 and above, like -1, have none.
 */
#include "ui/survey/ht_rate_table.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// A missing rate reads "none"; "%.1f" rounds to one decimal.
std::string Shown(std::optional<double> rate) {
  if (!rate) return "none";
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", *rate);
  return text;
}

TEST(HtRateTableTest, RatesAreTheStandardsAsShownWithOneDecimal) {
  struct Row {
    bool width40;
    bool shortGuard;
    int mcs;
    const char* shown;
  };
  const Row rows[] = {
      {false, false, 0, "6.5"},    {false, true, 0, "7.2"},    {true, false, 0, "13.5"},
      {true, true, 0, "15.0"},     {false, false, 7, "65.0"},  {false, true, 7, "72.2"},
      {true, true, 7, "150.0"},    {false, true, 15, "144.4"}, {true, false, 15, "270.0"},
      {true, true, 23, "450.0"},   {false, true, 21, "173.3"}, {true, true, 31, "600.0"},
      {false, false, 31, "260.0"}, {true, false, 32, "6.0"},   {true, true, 32, "6.7"},
      {false, false, 32, "none"},  {false, true, 32, "none"},  {true, false, 33, "none"},
      {true, true, 127, "none"},   {false, false, -1, "none"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(Shown(ui::HtRate({row.width40, row.shortGuard, row.mcs})), row.shown)
        << (row.width40 ? "40" : "20") << "," << (row.shortGuard ? "400" : "800") << ","
        << row.mcs;
  }
}

}  // namespace
