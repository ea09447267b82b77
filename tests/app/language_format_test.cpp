/*
 * Checks that FormatLanguageText fills in a translated text only when its conversions match the
 * arguments in number and type, and otherwise returns the text unchanged.
 */
#include <gtest/gtest.h>

#include "app/language_format.h"

namespace {

TEST(LanguageFormat, FormatsTextsWhoseConversionsMatchTheArguments) {
  EXPECT_EQ(FormatLanguageText("Connected to %s - Signal: Good", "Lab"), "Connected to Lab - Signal: Good");
  EXPECT_EQ(FormatLanguageText("Link Quality %d%%", 87), "Link Quality 87%");
  EXPECT_EQ(FormatLanguageText("%s <--> %d %%", "WAPI", 40), "WAPI <--> 40 %");
  EXPECT_EQ(FormatLanguageText("%5.1f Mbps", 54.0), " 54.0 Mbps");
  // The "%I64d" conversion takes a 64-bit argument: 1 shifted left by 40 prints as 1099511627776.
  EXPECT_EQ(FormatLanguageText("%I64d frames", std::int64_t{1} << 40), "1099511627776 frames");
  // With no arguments, "%%" still collapses to a single percent sign.
  EXPECT_EQ(FormatLanguageText("100%%"), "100%");
}

TEST(LanguageFormat, ShowsMismatchedTextsAsTheyStand) {
  // A translation with a stray or wrong conversion must neither crash nor
  // read arguments that are not there.
  for (const char* text : {"Signal %s%%", "Connected to %s and %s", "%n", "%*d", "%", "%ls", "100%"}) {
    // Each text fails against the one int argument: a string or wide-string conversion, a count
    // mismatch, "%n", a "*" width or a lone trailing percent sign.
    EXPECT_EQ(FormatLanguageText(text, 87), text);
  }
  // A %d given a string is a type mismatch, so the text is shown as it stands.
  EXPECT_EQ(FormatLanguageText("Connected to %d", "Lab"), "Connected to %d");
  EXPECT_EQ(FormatLanguageText("No arguments %s"), "No arguments %s");
}

}  // namespace
