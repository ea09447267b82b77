/*
 * Checks how dz::CallLog turns each noted call into one line: the name, then its arguments
 * formatted by type, with remarks carrying the library prefix. Texts are cut at 256 bytes, and the
 * log keeps kMaxLines, dropping the oldest first. Lines splits Text() at newlines so each test
 * compares whole lines.
 */
#include "dazedud/core/call_log.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Lines(const dz::CallLog& log) {
  std::vector<std::string> lines;
  std::istringstream text(log.Text());
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  return lines;
}

struct Record {
  int field;
};

// Only const char* prints as quoted, escaped text. A char* buffer prints as & like other pointers,
// null prints as NULL, std::uint8_t as a number, bool as 1 or 0, a record as {...}, and a window
// handle in lower-case hex.
TEST(CallLogTest, ArgumentsPrintByKind) {
  dz::CallLog log;
  char buffer[4] = {};
  const char* text = "a\"b\\c\x01\xE9";
  const char* none = nullptr;
  const int* absent = nullptr;
  log.Note("QEWL_Texts", text, none, static_cast<char*>(buffer));
  log.Note("QEWL_Numbers", -42, std::uint32_t{4000000000u}, std::uint8_t{200}, true);
  log.Note("QEWL_Records", &buffer, absent, Record{1}, reinterpret_cast<plat::Hwnd>(0x1A2B));
  log.Note("QEWL_Nothing");
  log.Note("QEWL_Many", 1, -2, absent, false, &buffer, Record{3});
  log.Remark("store file x is damaged");
  EXPECT_EQ(Lines(log), (std::vector<std::string>{
                            R"(QEWL_Texts("a\"b\\c\x01\xE9", NULL, &))",
                            "QEWL_Numbers(-42, 4000000000, 200, 1)",
                            "QEWL_Records(&, NULL, {...}, 0x1a2b)",
                            "QEWL_Nothing()",
                            "QEWL_Many(1, -2, NULL, 0, &, {...})",
                            "DaZEDUD: store file x is damaged",
                        }));
}

// 300 bytes go in and 256 are kept, with the closing quote and bracket still added.
TEST(CallLogTest, TextsAreCutAt256Bytes) {
  dz::CallLog log;
  const std::string text(300, 'x');
  log.Note("QEWL_Long", text.c_str());
  EXPECT_EQ(log.Text(), "QEWL_Long(\"" + std::string(256, 'x') + "\")\n");
}

// Once full, each new line replaces the oldest; the order stays that of the
// calls, and a line longer than the one it replaces is whole.
TEST(CallLogTest, TheNewestLinesStayInOrder) {
  // With extra = 3, F(0) to F(3) are pushed out, leaving F(4) first and F(kMaxLines + 2) just
  // before the longer line.
  dz::CallLog log;
  const std::size_t extra = 3;
  for (std::size_t i = 0; i < dz::CallLog::kMaxLines + extra; ++i) log.Note("F", i);
  const char* text = "text";
  log.Note("QEWL_LongerThanTheOldest", text);

  const std::vector<std::string> lines = Lines(log);
  ASSERT_EQ(lines.size(), dz::CallLog::kMaxLines);
  EXPECT_EQ(lines.front(), "F(" + std::to_string(extra + 1) + ")");
  const std::size_t last = dz::CallLog::kMaxLines + extra - 1;
  EXPECT_EQ(lines[lines.size() - 2], "F(" + std::to_string(last) + ")");
  EXPECT_EQ(lines.back(), "QEWL_LongerThanTheOldest(\"text\")");

  log.Clear();
  EXPECT_EQ(log.Text(), "");
  log.Note("G", 1);
  EXPECT_EQ(log.Text(), "G(1)\n");
}

}  // namespace
