/*
 * Checks LanguageTable: Load picks the Languages file for the system language or falls back to
 * Lang0409.ini, fills strings from the [Strings] section, and takes the character set and face
 * name from [Font], with defaults where these are missing. A final test loads the shipped English
 * file and checks that every key listed in language_keys.inc has a text.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/language_table.h"
#include "platform/headless/harness.h"

namespace {

class LanguageTableTest : public ::testing::Test {
 protected:
  LanguageTable Load() {
    LanguageTable table;
    table.Load();
    return table;
  }

  // The harness's files are written here, and Load reads from this folder.
  std::string folder = "C:\\Program Files\\Qentra\\Languages\\";
  headless::Harness machine;
};

TEST_F(LanguageTableTest, UsesTheSystemLanguagesFileOrFallsBackToUsEnglish) {
  machine.WriteFile(folder + "Lang0409.ini", "[Strings]\nIDS_OK=OK\n");
  machine.WriteFile(folder + "Lang0407.ini", "[Font]\nCharSet=ANSI_CHARSET\n[Strings]\nIDS_OK=Ja\n");
  machine.SetLanguage(0x0407);
  // Language 0x0407 selects Lang0407.ini, and its ANSI_CHARSET gives code 0.
  EXPECT_EQ(Load().IDS_OK, "Ja");
  EXPECT_EQ(Load().nCharSet, 0);
  machine.SetLanguage(0x0411);
  EXPECT_EQ(Load().IDS_OK, "OK");
  // ChooseFile builds the path from the folder of the given program. There is no file for 0411
  // under C:\Q, so it falls back to Lang0409.ini there.
  EXPECT_EQ(LanguageTable::ChooseFile("C:\\Q\\QeUI.exe", "0411"), "C:\\Q\\Languages\\Lang0409.ini");
}

TEST_F(LanguageTableTest, MissingFilesAndKeysGiveTheDefaults) {
  // With no file, strings are empty, the character set is 1 and the face is "Trebuchet MS".
  LanguageTable table = Load();
  EXPECT_EQ(table.IDS_OK, "");
  EXPECT_EQ(table.nCharSet, 1);
  EXPECT_EQ(table.strFaceName, "Trebuchet MS");

  machine.WriteFile(folder + "Lang0409.ini", "[Strings]\nIDS_OK=\nIDS_CANCEL=Cancel\n");
  table = Load();
  // A key with an empty value and a missing key both stay empty.
  EXPECT_EQ(table.IDS_OK, "");
  EXPECT_EQ(table.IDS_APPLY, "");
  EXPECT_EQ(table.IDS_CANCEL, "Cancel");
  EXPECT_EQ(table.strFaceName, "Trebuchet MS");
}

TEST_F(LanguageTableTest, CharacterSetsAndFaceNames) {
  struct Case {
    const char* name;
    int code;
  };
  // Names match case-sensitively; a lower-case or unknown name gives the default 1.
  for (const Case& c : {Case{"GREEK_CHARSET", 161}, Case{"greek_charset", 1}, Case{"HANGEUL_CHARSET", 129},
                        Case{"HEBREW_CHARSET", 177}, Case{"OEM_CHARSET", 255}, Case{"KLINGON", 1}}) {
    EXPECT_EQ(LanguageTable::CharSetCode(c.name), c.code) << c.name;
  }
  const std::string longFace(40, 'F');
  machine.WriteFile(folder + "Lang0409.ini", "[Font]\nFaceName=" + longFace + "\n");
  // A 40-character face name is cut to 31 characters.
  EXPECT_EQ(Load().strFaceName, std::string(31, 'F'));
}

TEST(ShippedLanguageFile, HasAnEnglishTextForEveryKey) {
  std::ifstream file(QE_SOURCE_DIR "/lang/Lang0409.ini");
  ASSERT_TRUE(file) << "lang/Lang0409.ini";
  std::stringstream content;
  content << file.rdbuf();
  headless::Harness machine;
  machine.WriteFile("C:\\Program Files\\Qentra\\Languages\\Lang0409.ini", content.str());
  LanguageTable table;
  table.Load();
  int empty = 0;
// Each LANGUAGE_KEY entry in the included list expands into an emptiness check on the field of
// that name, so new keys are covered without editing this test.
#define LANGUAGE_KEY(name)                               \
  if (table.name.empty()) {                              \
    ++empty;                                             \
    ADD_FAILURE() << #name << " has no text";            \
  }
#include "app/language_keys.inc"
#undef LANGUAGE_KEY
  EXPECT_EQ(empty, 0);
  EXPECT_EQ(table.strFaceName, "Trebuchet MS");
}

}  // namespace
