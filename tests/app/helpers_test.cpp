/*
 * Checks small helpers: hex digit and string parsing, the silent-start switch, DelayTime on the
 * harness's virtual clock, and DebugPrint, which writes only in debug mode and cuts long lines,
 * together with BoundedText.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>

#include "app/command_line.h"
#include "app/debug_log.h"
#include "app/delay_time.h"
#include "app/hex_text.h"
#include "platform/headless/harness.h"

namespace {

TEST(HexText, CharactersAndStrings) {
  struct Case {
    char ch;
    int value;
  };
  // Any character that is not a hex digit maps to 255, including a byte with the high bit set;
  // letters match in either case.
  for (const Case& c : {Case{'0', 0}, Case{'9', 9}, Case{'a', 10}, Case{'F', 15}, Case{'g', 255},
                        Case{' ', 255}, Case{'\xC3', 255}}) {
    EXPECT_EQ(HexCharToValue(c.ch), c.value) << c.ch;
  }
  // An empty string counts as hex, while a space or a "0x" prefix does not.
  EXPECT_TRUE(IsHexString(""));
  EXPECT_TRUE(IsHexString("00aaBBff09"));
  EXPECT_FALSE(IsHexString("12 4"));
  EXPECT_FALSE(IsHexString("0x12"));

  std::uint8_t bytes[3] = {};
  // Each pair of digits becomes one byte, so six digits fill three bytes.
  HexStringToBytes("0aFf7C", bytes, 3);
  EXPECT_EQ(bytes[0], 0x0A);
  EXPECT_EQ(bytes[1], 0xFF);
  EXPECT_EQ(bytes[2], 0x7C);
}

TEST(CommandLine, OnlyTheWholeSwitchStartsSilently) {
  struct Case {
    const char* arguments;
    bool silent;
  };
  // Only the whole text "-s" or "-S" qualifies; a leading space, a trailing argument, a slash or a
  // doubled letter all start normally.
  for (const Case& c : {Case{"-s", true}, Case{"-S", true}, Case{"-S x", false},
                        Case{" -S", false}, Case{"/S", false}, Case{"", false}, Case{"-SS", false}}) {
    EXPECT_EQ(IsSilentStartSwitch(c.arguments), c.silent) << "\"" << c.arguments << "\"";
  }
}

TEST(DelayTime, WaitsOnTheVirtualClockForMoreThanTheRequestedTime) {
  headless::Harness machine;
  const std::int64_t start = machine.Now();
  DelayTime(100);
  // A wait of 100 ms ends 101 ms later, strictly past the requested time.
  EXPECT_EQ(machine.Now() - start, 101);
}

TEST(DelayTime, AWaitAcrossMidnightEndsAtMidnight) {
  headless::Harness machine;
  // 23:59:59.500 on the first day.
  machine.AdvanceBy((14 * 3600 + 59 * 60 + 59) * 1000LL + 500);
  const std::int64_t start = machine.Now();
  DelayTime(2000);
  // The 2000 ms wait is cut to the 500 ms left before midnight.
  EXPECT_EQ(machine.Now() - start, 500);
}

TEST(DebugPrint, IsSilentUntilDebugModeAndCutsLongLines) {
  headless::Harness machine;
  g_nDebugMode = 0;
  // Even while silent, DebugPrint returns the formatted length: "[QeUI] quiet 1\n" is 15
  // characters.
  EXPECT_EQ(DebugPrint("[QeUI] quiet %d\n", 1), 15);
  EXPECT_TRUE(machine.DebugLines().empty());

  g_nDebugMode = 1;
  const std::string longText(2000, 'x');
  // The 2008-character line is cut to 511 characters, and that length is returned.
  EXPECT_EQ(DebugPrint("[QeUI] %s\n", longText.c_str()), 511);
  ASSERT_EQ(machine.DebugLines().size(), 1u);
  EXPECT_EQ(machine.DebugLines()[0].size(), 511u);
  g_nDebugMode = 0;
}

TEST(DebugPrint, BoundedTextStopsAtTheBuffersEnd) {
  const char ssid[4] = {'a', 'b', 'c', 'd'};
  // BoundedText reads at most the given size, so an unterminated buffer still yields all four
  // characters; it stops early at a terminator and yields an empty string for a null pointer.
  EXPECT_EQ(BoundedText(ssid, sizeof ssid), "abcd");
  const char shorter[8] = "ab";
  EXPECT_EQ(BoundedText(shorter, sizeof shorter), "ab");
  EXPECT_EQ(BoundedText(nullptr, 8), "");
}

}  // namespace
