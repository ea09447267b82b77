// Import and export of profile files through the page's file dialogs: a
// round trip, damaged and foreign files, a file of two profiles, paths the
// library cannot take, and an export that fails over an existing file.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "app/language_table.h"
#include "tests/ui/pages/profile_page_fixture.h"

namespace {

using qe::test::Open;
using qe::test::ProfilePageTest;
using P = CPageProfileDlg;

WLANPROFILE WorkProfile() {
  WLANPROFILE p = qe::test::Wpa2PskProfile("Work", "Office", "Office-Key-2026");
  p.nProfileID = 2;
  p.bUseRTSThre = 1;
  p.lRtsThre = 700;
  return p;
}

std::uint32_t Crc32(const std::string& bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char c : bytes) {
    crc ^= static_cast<std::uint8_t>(c);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return crc ^ 0xFFFFFFFFu;
}

void PutU32(std::string& bytes, std::size_t at, std::uint32_t value) {
  std::memcpy(bytes.data() + at, &value, sizeof value);
}

// An exported file made to hold its profile twice, under two names: the
// header keeps its layout, with the new length and checksum.
std::string TwoProfiles(const std::string& exported) {
  const std::size_t payloadSize = 4 + sizeof(WLANPROFILE);
  const std::size_t header = exported.size() - payloadSize;
  std::string payload = exported.substr(header);
  std::string second = payload.substr(4);
  std::memcpy(second.data() + offsetof(WLANPROFILE, strProfileName), "Twin", 5);
  payload += second;
  PutU32(payload, 0, 2);
  std::string file = exported.substr(0, header) + payload;
  PutU32(file, header - 8, static_cast<std::uint32_t>(payload.size()));
  PutU32(file, header - 4, Crc32(payload));
  return file;
}

class ProfileFilesTest : public ProfilePageTest {
 protected:
  // A folder the machine has.
  std::string Folder() const { return machine.ProgramFolder(); }

  // Each answers the file dialog with `path`, then `messages` message
  // dialogs (after `replace`, the dialog's question whether to replace a file).
  void Export(int row, const std::string& path, int messageCount = 0, bool replace = false) {
    ChooseRow(row);
    ui->AnswerFileDialog(path);
    if (replace) ui->AnswerMessageBox(IDYES);
    AnswerMessages(messageCount);
    Click(P::IDC_EXPORT);
  }
  void Import(const std::string& path, int messageCount = 0) {
    ui->AnswerFileDialog(path);
    AnswerMessages(messageCount);
    Click(P::IDC_IMPORT);
  }
};

TEST_F(ProfileFilesTest, AnExportedProfileImportsAgainWithItsSettings) {
  ASSERT_NO_FATAL_FAILURE(Start({Open("Home", "HomeNet", 1), WorkProfile()}));
  const std::string path = Folder() + "work.prof";
  Export(1, path);
  EXPECT_TRUE(ui->AllAnswered());
  EXPECT_FALSE(machine.ReadFile(path).empty());
  EXPECT_TRUE(machine.HasDebugLine("[QeUI] call QEWL_ExportProfile(Work, " + path + ")\n"));

  ChooseRow(1);
  Click(P::IDC_DELETE);
  ASSERT_EQ(StoredNames(), std::vector<std::string>{"Home"});
  Import(path);
  EXPECT_TRUE(ui->AllAnswered());
  EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Home", "Work"}));
  EXPECT_EQ(Column(2), (std::vector<std::string>{"Home", "Work"}));
  ChooseRow(1);
  EXPECT_EQ(ui->Text(Item(P::IDC_SSID)), "Office");
  EXPECT_EQ(ui->Text(Item(P::IDC_AUTH)), g_Language.IDS_WPA2PSK);
  EXPECT_EQ(ui->Text(Item(P::IDC_RTS)), "700");
}

// Every failure of the library is told, and the list stays as it was.
TEST_F(ProfileFilesTest, ImportTellsEveryFailure) {
  ASSERT_NO_FATAL_FAILURE(Start({Open("Home", "HomeNet", 1), WorkProfile()}));
  const std::string exported = Folder() + "home.prof";
  Export(0, exported);
  const std::string file = machine.ReadFile(exported);
  ASSERT_GT(file.size(), sizeof(WLANPROFILE));
  std::string damaged = file;
  damaged[damaged.size() - 100] ^= 0x5A;
  const std::string longPath = Folder() + std::string(120, 'x') + ".prof";
  machine.WriteFile(longPath, file);

  const LanguageTable& L = g_Language;
  struct Case {
    const char* name;
    std::string content;
    std::string path;
    std::string message;
  };
  const Case cases[] = {
      {"same name", file, "", L.IDS_IM_EXPORT_PROFILE_PROFILE_EXIST},
      {"damaged", damaged, "", L.IDS_IM_EXPORT_PROFILE_NO_PROFILE},
      {"foreign", "[Profile]\nName=Home\n", "", L.IDS_IM_EXPORT_PROFILE_NO_PROFILE},
      {"two profiles", TwoProfiles(file), "", L.IDS_IM_EXPORT_PROFILE_MORE_THAN_ONE},
      {"long path", "", longPath, L.STR_FAILED},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string path = c.path;
    if (path.empty()) {
      path = Folder() + "import.prof";
      machine.WriteFile(path, c.content);
    }
    messages.clear();
    Import(path, 1);
    EXPECT_TRUE(ui->AllAnswered());
    EXPECT_EQ(messages, std::vector<std::string>{c.message});
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Home", "Work"}));
    EXPECT_EQ(ui->RowCount(Item(P::IDC_PROFILE_LIST)), 2);
  }
}

// A path the library cannot take is not handed to it; a failed export
// leaves a file that was there as it was.
TEST_F(ProfileFilesTest, AFailedExportLeavesTheFileAsItWas) {
  ASSERT_NO_FATAL_FAILURE(Start({Open("Home", "HomeNet", 1), WorkProfile()}));
  const std::string longPath = Folder() + std::string(120, 'x') + ".prof";
  Export(0, longPath, 1);
  EXPECT_TRUE(ui->AllAnswered());
  EXPECT_EQ(messages, std::vector<std::string>{g_Language.IDS_IM_EXPORT_PROFILE_OPEN_FILE_FAIL});
  EXPECT_EQ(machine.CountCalls("QEWL_ExportProfile"), 0u);

  // Another program deletes Work while the page still lists it.
  machine.Entry<std::int32_t (*)(const char*, std::int32_t)>("QEWL_DeleteProfile")("Work", 0);
  const std::string kept = Folder() + "kept.prof";
  machine.WriteFile(kept, "an earlier export");
  messages.clear();
  Export(1, kept, 1, true);
  EXPECT_TRUE(ui->AllAnswered());
  EXPECT_EQ(messages, std::vector<std::string>{g_Language.IDS_IM_EXPORT_PROFILE_OPEN_FILE_FAIL});
  EXPECT_EQ(machine.ReadFile(kept), "an earlier export");
}

}  // namespace
