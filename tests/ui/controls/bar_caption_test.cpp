/*
 * Checks FormatBarCaption case by case. One integer conversion (%d, %i or %u, with flags and up to
 * two width digits) takes the position, and %% gives one percent sign. Other percent sequences
 * such as %s, %n, %123d or a second conversion stay as written.
 */
#include "ui/controls/bar_caption.h"

#include <gtest/gtest.h>

namespace {

TEST(BarCaption, FormatsOnlyTheOneNumber) {
  struct Case {
    const char* format;
    int position;
    const char* shown;
  };
  const Case cases[] = {
      {"%d%%", 37, "37%"},
      {"Link Quality %d%%", 100, "Link Quality 100%"},
      {"Signal Strength 1 : %d dBm", -61, "Signal Strength 1 : -61 dBm"},
      {"%3d|%-3d|%03i", 7, "  7|%-3d|%03i"},
      {"%u", 5, "5"},
      {"no number", 5, "no number"},
      // A '%' that is not the one conversion is text.
      {"100% done: %d", 40, "100% done: 40"},
      {"%s %d", 9, "%s 9"},
      {"%", 9, "%"},
      {"%%d", 9, "%d"},
      {"%n%d", 9, "%n9"},
      {"%123d", 9, "%123d"},
      {"%12d", 9, "           9"},
      {"", 9, ""},
  };
  for (const Case& c : cases) {
    // Streaming the format names the failing case.
    EXPECT_EQ(FormatBarCaption(c.format, c.position), c.shown) << c.format;
  }
}

}  // namespace
