/*
 * Checks reading settings files against the private-profile rules. Each case writes a file into a
 * test folder, then reads one key in two ways, by a single key lookup and through a read of the
 * whole section, and both must give the same answer. The two read helpers fill their buffer with
 * 'x' beforehand and check that the returned count equals the length up to the terminator, so a
 * missing terminator or a wrong count shows up. Where Wine gives another answer than Windows, the
 * case carries Wine's answer too.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/profile_file.h"
#include "tests/conformance/conformance.h"

namespace qe::conformance {
namespace {

// SetUp creates this folder before each test, so every file written here has a place to go.
constexpr const char* kFolder = "C:\\qe-conformance";
constexpr const char* kFile = "C:\\qe-conformance\\QeUI.ini";

// A file of the common shapes, with CRLF and LF line ends.
constexpr std::string_view kSettings =
    "; a comment\r\n"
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
    "Later=ignored\n";

// `text` in UTF-16 with its byte-order mark, in either byte order.
std::string Utf16(std::u16string_view text, bool bigEndian = false) {
  // The mark comes first. Each UTF-16 unit is then split into its two bytes, low byte first unless
  // big-endian: u'A' gives "A\0" in the default order and "\0A" in the other.
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (const char16_t unit : text) {
    const char low = static_cast<char>(unit & 0xFF);
    const char high = static_cast<char>(unit >> 8);
    bytes += bigEndian ? std::string{high, low} : std::string{low, high};
  }
  return bytes;
}

class ProfileFileTest : public Conformance {
 protected:
  void SetUp() override { ASSERT_TRUE(plat::CreateFolder(kFolder)); }

  static void Write(const char* path, std::string_view content) {
    ASSERT_TRUE(plat::WriteNewFile(path, content.data(), content.size()));
  }

  // The buffer is `size` bytes of 'x', so the result is only a proper string if the call wrote a
  // terminator inside the buffer.
  std::string Read(const char* section, const char* key, const char* fallback = "default",
                   std::size_t size = 64, const char* file = kFile) {
    std::vector<char> out(size, 'x');
    const std::size_t copied =
        plat::GetProfileString(section, key, fallback, out.data(), size, file);
    // The count returned must match where the terminator landed; with a size of 1 that is 0 and an
    // empty string.
    EXPECT_EQ(copied, std::strlen(out.data()));
    return out.data();
  }

  // The same through one read of the whole section.
  std::string ReadSection(const char* section, const char* key, const char* fallback = "default",
                          std::size_t size = 64, const char* file = kFile) {
    std::vector<char> out(size, 'x');
    const std::size_t copied =
        plat::ProfileSection(section, file).GetString(key, fallback, out.data(), size);
    EXPECT_EQ(copied, std::strlen(out.data()));
    return out.data();
  }
};

// The rules of GetPrivateProfileStringA, which the Windows build reads with
// and the headless backend follows; a case where Wine differs from Windows
// gives Wine's answer too.
TEST_F(ProfileFileTest, FollowsThePrivateProfileRules) {
  // A null underWine means Wine answers as Windows does.
  struct Case {
    const char* what;
    std::string file;
    const char* section;
    const char* key;
    const char* expected;
    const char* underWine = nullptr;
  };
  // The kSettings cases show that section and key names match in any letter case, that the first
  // of two keys differing only in case is read, and that a second "[settings]" section is never
  // searched.
  const Case cases[] = {
      {"plain", std::string(kSettings), "Settings", "DebugMode", "1"},
      {"names in any case", std::string(kSettings), "SETTINGS", "debugmode", "1"},
      {"blanks around", std::string(kSettings), "Settings", "Spaced Key", "padded value"},
      {"quotes keep blanks", std::string(kSettings), "Settings", "Quoted", "  kept blanks  "},
      {"single quotes", std::string(kSettings), "Settings", "Single", "one"},
      {"one quote stays", std::string(kSettings), "Settings", "Unbalanced", "\"half"},
      {"first key wins", std::string(kSettings), "Settings", "Twice", "first"},
      {"comment", std::string(kSettings), "Settings", "Commented", "default"},
      {"no '=': no key", std::string(kSettings), "Settings", "NoEquals", "default"},
      {"empty value", std::string(kSettings), "Settings", "Empty", ""},
      {"blanks in brackets", std::string(kSettings), "UI Button", "Button Sequence", "1,0,9"},
      {"first section wins", std::string(kSettings), "Settings", "Later", "default"},
      {"no section", std::string(kSettings), "Missing", "DebugMode", "default"},
      {"CR ends a line", "[Settings]\rA=1\rB=2\r[Other]\rC=3", "Settings", "B", "2"},
      {"CR before a section", "[Settings]\rA=1\rB=2\r[Other]\rC=3", "Other", "C", "3"},
      {"LF CR and CR CR LF", "[Settings]\r\n\r\nA=1\n\rB=2\r\r\nC=3", "Settings", "C", "3"},
      {"vertical tab", "[\vSettings\v]\n\vVT\v=\vvalue\v\n", "Settings", "VT", "value"},
      {"form feed, Ctrl+Z", "[Settings]\n\f\x1A" "FF=\f\x1A" "value\f\x1A\n", "Settings", "FF",
       "value"},
      {"no-break space", "[Settings]\n\xA0NB\xA0=1\n", "Settings", "NB", "default"},
      {"no '=': later keys", "[Settings]\nNoEquals\nLater=2\n", "Settings", "Later", "2"},
      {"'[' without ']'", "[Settings]\nA=1\n[Unclosed\nB=2\n", "Settings", "B", "2"},
      {"after ']'", "[Settings] trailing\nA=1\n", "Settings", "A", "1"},
      {"ANSI bytes as they are", "[Settings]\nName=Caf\xE9\x81\x80\n", "Settings", "Name",
       "Caf\xE9\x81\x80"},
      {"UTF-16LE", Utf16(u"[Settings]\r\nName=Caf\u00E9 5\u20AC \u4E2D!\r\n"), "Settings", "Name",
       "Caf\xE9 5\x80 ?!"},
      {"UTF-16BE", Utf16(u"[Settings]\r\nPlain=ok\r\n", true), "Settings", "Plain", "ok"},
      {"UTF-16 without a mark", Utf16(u"[Settings]\r\nPlain=ok\r\n").substr(2), "Settings",
       "Plain", "default"},
      // Wine skips this mark and reads the file as UTF-8.
      {"UTF-8 mark before a section", "\xEF\xBB\xBF[Settings]\r\nDebugMode=1\r\n", "Settings",
       "DebugMode", "default", "1"},
      {"UTF-8 mark before a comment", "\xEF\xBB\xBF; a comment\r\n[Settings]\r\nDebugMode=1\r\n",
       "Settings", "DebugMode", "1"},
  };
  for (const Case& c : cases) {
    // The file is written under a path that differs from kFile only in letter case, while the
    // reads use kFile, so each case also checks that the path is matched without regard to case.
    Write("c:\\QE-CONFORMANCE\\qeui.INI", c.file);
    // Under Windows, or where a case gives no Wine answer, the expected text is the common one.
    const char* expected = UnderWine() && c.underWine ? c.underWine : c.expected;
    EXPECT_EQ(Read(c.section, c.key), expected) << c.what;
    EXPECT_EQ(ReadSection(c.section, c.key), expected) << c.what << ", whole section";
  }
}

// With the file absent the fallback is returned, with its trailing blanks dropped ("0   " comes
// back as "0"), and a null fallback gives "". A size of 6 leaves room for five characters and the
// terminator, so "ApPan" is read. A size of 1 leaves only the terminator. A whole-section read
// with a null key gives the fallback.
TEST_F(ProfileFileTest, DefaultsAndBufferLimits) {
  constexpr const char* kAbsent = "C:\\qe-conformance\\absent.ini";
  EXPECT_EQ(Read("Settings", "DebugMode", "0   ", 64, kAbsent), "0");
  EXPECT_EQ(Read("Settings", "DebugMode", nullptr, 64, kAbsent), "");
  Write(kFile, "[Custom]\nSoftAP_UIName=ApPanelWithALongName\n");
  EXPECT_EQ(Read("Custom", "SoftAP_UIName", "", 6), "ApPan");
  EXPECT_EQ(Read("Custom", "SoftAP_UIName", "", 1), "");
  EXPECT_EQ(ReadSection("Settings", "DebugMode", "0   ", 64, kAbsent), "0");
  EXPECT_EQ(ReadSection("Settings", "DebugMode", nullptr, 64, kAbsent), "");
  EXPECT_EQ(ReadSection("Custom", "SoftAP_UIName", "", 6), "ApPan");
  EXPECT_EQ(ReadSection("Custom", "SoftAP_UIName", "", 1), "");
  EXPECT_EQ(ReadSection("Custom", nullptr), "default");
}

// A language file holds hundreds of texts: a section far larger than one
// read's first buffer comes back whole.
TEST_F(ProfileFileTest, ALargeSectionIsReadWhole) {
  // The section holds 4000 lines, far more than one buffer of 64 bytes, and is followed by another
  // section.
  std::string file = "[Strings]\r\n";
  for (int number = 0; number < 4000; ++number) {
    file += "IDS_TEXT_" + std::to_string(number) + "=The text of number " +
            std::to_string(number) + "\r\n";
  }
  file += "[Font]\r\nFaceName=Tahoma\r\n";
  Write(kFile, file);
  const plat::ProfileSection strings("Strings", kFile);
  char out[64];
  // The keys are asked for in lower case, while the file has them in upper case, at the first, a
  // middle and the last line.
  for (const int number : {0, 1999, 3999}) {
    strings.GetString(("ids_text_" + std::to_string(number)).c_str(), "", out, sizeof out);
    EXPECT_EQ(std::string(out), "The text of number " + std::to_string(number));
  }
  // FaceName is in [Font], not in [Strings], so the fallback "none" is copied and its 4 characters
  // are counted.
  EXPECT_EQ(strings.GetString("FaceName", "none", out, sizeof out), 4u);
}

}  // namespace
}  // namespace qe::conformance
