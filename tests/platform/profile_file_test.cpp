/*
 * Checks GetProfileString against a file written into the harness. Each case reads one section and
 * key, with a fallback, into a buffer filled with 'x'. The count returned must equal the length of
 * what was copied, which shows the copy ends with a terminator. The cases show how sections, keys,
 * blanks, quotes and duplicates are handled.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/headless/harness.h"
#include "platform/profile_file.h"

namespace {

// The reads use this path, while the file is written under the same path in other letter case, so
// path lookup ignores case.
constexpr const char* kFile = "C:\\Program Files\\Qentra\\QeUI.ini";

class ProfileFileTest : public ::testing::Test {
 protected:
  std::string Read(const char* section, const char* key, const char* fallback = "default",
                   std::size_t size = 64) {
    // The 'x' fill makes a missing terminator show up in the strlen check below.
    std::vector<char> out(size, 'x');
    const std::size_t copied = plat::GetProfileString(section, key, fallback, out.data(), size, kFile);
    EXPECT_EQ(copied, std::strlen(out.data()));
    return out.data();
  }

  headless::Harness machine;
};

TEST_F(ProfileFileTest, FollowsThePrivateProfileRules) {
  machine.WriteFile(
      "c:\\program files\\QENTRA\\qeui.INI",
      "\xEF\xBB\xBF; a comment\r\n"
      "[Settings]\r\n"
      "DebugMode=1\r\n"
      "  Spaced Key   =   padded value   \r\n"
      "Quoted=\"  kept blanks  \"\r\n"
      "Single='one'\r\n"
      "Unbalanced=\"half\r\n"
      "Twice=first\r\n"
      "twice=second\r\n"
      ";Commented=yes\r\n"
      "NoEquals\r\n"
      "Empty=\r\n"
      "[ UI Button ]\n"
      "Button Sequence=1,0,9\n"
      "[settings]\n"
      "Later=ignored\n");
  struct Case {
    const char* section;
    const char* key;
    const char* expected;
  };
  // Sections and keys match in any case. Blanks around keys and values are trimmed. One pair of
  // matching quotes is stripped, and an unbalanced quote is kept. Of two keys that differ only in
  // case, the first wins. A line without '=' reads as empty. Only the first section of a name is
  // searched, so "Later" falls back.
  const Case cases[] = {
      {"Settings", "DebugMode", "1"},
      {"SETTINGS", "debugmode", "1"},
      {"Settings", "Spaced Key", "padded value"},
      {"Settings", "Quoted", "  kept blanks  "},
      {"Settings", "Single", "one"},
      {"Settings", "Unbalanced", "\"half"},
      {"Settings", "Twice", "first"},
      {"Settings", "Commented", "default"},
      {"Settings", "NoEquals", ""},
      {"Settings", "Empty", ""},
      {"UI Button", "Button Sequence", "1,0,9"},
      {"Settings", "Later", "default"},
      {"Missing", "DebugMode", "default"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Read(c.section, c.key), c.expected) << c.section << "/" << c.key;
  }
}

TEST_F(ProfileFileTest, DefaultsAndBufferLimits) {
  // No file is written yet in this test, so the fallback comes back with its trailing blanks
  // trimmed, and a null fallback gives "".
  EXPECT_EQ(Read("Settings", "DebugMode", "0   "), "0");
  EXPECT_EQ(Read("Settings", "DebugMode", nullptr), "");
  machine.WriteFile(kFile, "[Custom]\nSoftAP_UIName=ApPanelWithALongName\n");
  // Six bytes hold five characters and the terminator; one byte holds only the terminator.
  EXPECT_EQ(Read("Custom", "SoftAP_UIName", "", 6), "ApPan");
  EXPECT_EQ(Read("Custom", "SoftAP_UIName", "", 1), "");
}

}  // namespace
