// The WAPI page and its two certificate pages on their own, over the substitute library's
// WAPI certificate store: Browse answered with the file dialog as a user would, the texts the
// pages show, the certificates the store keeps, and the paths a profile gets.
#include "ui/profiles/page_wapi_dlg.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/language_table.h"
#include "app/message_box_dlg.h"
#include "driver/api.h"
#include "driver/binding.h"
#include "platform/headless/ui_driver.h"
#include "tests/support/app_machine.h"
#include "tests/support/process_globals.h"
#include "ui/profiles/cert_page.h"
#include "ui/profiles/cert_page_controls.h"

namespace {

using qe::test::AppMachine;
using W = CPageWAPIDlg;

constexpr const char* kUserCert = "C:\\Certs\\wapi-user.cer";
constexpr const char* kAsCert = "C:\\Certs\\wapi-as.cer";

// The texts a certificate page shows: path, issued to, issued by, expiration.
struct Shown {
  std::string path, issuedTo, issuedBy, expiration;
  bool operator==(const Shown&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Shown& s) {
  return out << "{" << s.path << " | " << s.issuedTo << " | " << s.issuedBy << " | "
             << s.expiration << "}";
}

const Shown kNothing{};
const Shown kUserShown{kUserCert, "wapi-user", "Qentra WAPI AS", "2025/01/31 23:59:59"};
const Shown kAsShown{kAsCert, "Qentra WAPI AS", "Qentra WAPI AS", "2049/12/31 23:59:59"};

class WapiPagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::filesystem::path folder = machine.FileRoot() / "C/Certs";
    std::filesystem::create_directories(folder);
    const std::string source = std::string(QE_SOURCE_DIR) + "/dazedud/certificates/";
    for (const char* name : {"wapi-user.cer", "wapi-as.cer", "alice.pem"}) {
      std::filesystem::copy_file(source + name, folder / name,
                                 std::filesystem::copy_options::overwrite_existing);
    }
    std::filesystem::copy_file(source + "wapi-user.cer", folder / "capital.CER",
                               std::filesystem::copy_options::overwrite_existing);
    std::ofstream(folder / "damaged.cer") << "not a certificate\n";
    machine.LoadScenario("[adapter]\nname = Card\n");
    machine.WriteSettings("[Settings]\nDebugMode=1\n");
    ASSERT_TRUE(BindDriverApi(AppMachine::kLibraryPath));
#define LANGUAGE_KEY(name) g_Language.name = #name;
#include "app/language_keys.inc"
#undef LANGUAGE_KEY
    QEWL_Initial("Qentra", nullptr);
    ASSERT_TRUE(host.Create(nullptr));
    plat::ShowWindow(host.GetHwnd(), SW_SHOW);
    ASSERT_TRUE(page.CreatePage(host.GetHwnd()));
    plat::ShowWindow(page.GetHwnd(), SW_SHOW);
    ui->RunUntilIdle();
  }
  void TearDown() override {
    if (host.GetHwnd()) plat::DestroyWindow(host.GetHwnd());
    UnbindDriverApi();
    g_Language = LanguageTable();
    qe::test::FreshProcessGlobals();
  }

  // Clicks Browse on a certificate page and answers the file dialog with `path` (nothing:
  // cancel); the program's message dialogs that come are read and closed.
  void Browse(CResizeDlg& certPage, std::optional<std::string> path, int messageCount = 0) {
    ui->AnswerFileDialog(std::move(path));
    for (int i = 0; i < messageCount; ++i) {
      ui->WhenShown("QeUI", [this] {
        const plat::Hwnd box = plat::FindWindowByTitle("QeUI");
        messages.push_back(
            plat::GetWindowText(plat::GetDlgItem(box, CMessageBoxDlg::IDC_MESSAGE)));
        plat::PostMessage(box, WM_COMMAND, plat::MakeWParam(IDOK, BN_CLICKED),
                          reinterpret_cast<plat::LParam>(plat::GetDlgItem(box, IDOK)));
      });
    }
    ui->Click(certPage.Item(cert_page::IDC_BROWSE));
    ui->RunUntilIdle();
    EXPECT_TRUE(ui->AllAnswered());
  }
  void BrowseUser(std::optional<std::string> path, int messageCount = 0) {
    page.SelectSubTab(W::SUBTAB_USER_CERT);
    Browse(page.UserPage(), std::move(path), messageCount);
  }
  void BrowseAs(std::optional<std::string> path, int messageCount = 0) {
    page.SelectSubTab(W::SUBTAB_AS_CERT);
    Browse(page.AsPage(), std::move(path), messageCount);
  }

  // What a page shows, read from its controls.
  Shown ShownOn(CResizeDlg& certPage) const {
    return {ui->Text(certPage.Item(cert_page::IDC_PATH)),
            ui->Text(certPage.Item(cert_page::IDC_ISSUED_TO)),
            ui->Text(certPage.Item(cert_page::IDC_ISSUED_BY)),
            ui->Text(certPage.Item(cert_page::IDC_EXPIRATION))};
  }

  // The kinds of the installed certificates (1 user, 2 AS) in the store's order.
  static std::vector<int> Installed() {
    std::int32_t count = 0;
    auto entries = std::make_unique<WAPI_CERT_ENTRY[]>(32);
    EXPECT_EQ(QEWL_EnumSystemCertificate(&count, entries.get()), 0);
    std::vector<int> kinds;
    for (std::int32_t i = 0; i < count; ++i) kinds.push_back(entries[i].certificateData[0]);
    return kinds;
  }

  static inline const plat::DialogTemplate kHostTemplate{
      1, 560, 200, "Page host", "Trebuchet MS", 8, WS_POPUP | WS_CAPTION, {}};

  AppMachine machine;
  std::unique_ptr<plat::UiDriver> ui = headless::MakeUiDriver(machine);
  plat::Dialog host{kHostTemplate};
  W page;
  std::vector<std::string> messages;
};

TEST_F(WapiPagesTest, SubTabButtonsShowTheirPagesAndResetEmptiesBoth) {
  EXPECT_EQ(page.SelectedSubTab(), W::SUBTAB_USER_CERT);
  EXPECT_EQ(ui->Text(page.SubTabButton(W::SUBTAB_USER_CERT)), "IDS_TAB_WAPI_USER_CERT");
  EXPECT_EQ(ui->Text(page.SubTabButton(W::SUBTAB_AS_CERT)), "IDS_TAB_WAPI_AS_CERT");
  EXPECT_EQ(ui->Text(page.UserPage().Item(CPageUserCertDlg::IDC_HEADING)), "IDS_USE_USER_CERT");
  EXPECT_EQ(ui->Text(page.AsPage().Item(CPageASCertDlg::IDC_HEADING)), "IDS_USE_AS_CERT");
  EXPECT_EQ(ui->Text(page.AsPage().Item(cert_page::IDC_BROWSE)), "IDS_BTN_BROWSER");

  ui->Click(page.SubTabButton(W::SUBTAB_AS_CERT));
  EXPECT_EQ(page.SelectedSubTab(), W::SUBTAB_AS_CERT);
  EXPECT_TRUE(ui->Visible(page.AsPage().GetHwnd()));
  EXPECT_FALSE(ui->Visible(page.UserPage().GetHwnd()));

  BrowseAs(kAsCert);
  BrowseUser(kUserCert);
  ui->Click(page.SubTabButton(W::SUBTAB_AS_CERT));
  page.ResetCertificates();
  EXPECT_EQ(page.SelectedSubTab(), W::SUBTAB_USER_CERT);
  EXPECT_EQ(ShownOn(page.UserPage()), kNothing);
  EXPECT_EQ(ShownOn(page.AsPage()), kNothing);
  EXPECT_EQ(page.UserPage().Path(), "");
  EXPECT_EQ(page.AsPage().Path(), "");
}

TEST_F(WapiPagesTest, BrowseInstallsAGoodCertificateAndShowsItsTexts) {
  BrowseUser(kUserCert);
  EXPECT_EQ(ShownOn(page.UserPage()), kUserShown);
  EXPECT_EQ(page.UserPage().Path(), kUserCert);
  EXPECT_EQ(Installed(), std::vector<int>{1});
  EXPECT_TRUE(messages.empty());
  // The steps in their order, in the debug log.
  const std::vector<std::string> lines = machine.DebugLines();
  std::vector<std::string> steps;
  for (const std::string& line : lines) {
    if (line.find("CPageUserCertDlg") != std::string::npos ||
        line.find("Cert\n") != std::string::npos || line.find("Name:") != std::string::npos) {
      steps.push_back(line);
    }
  }
  EXPECT_EQ(steps, (std::vector<std::string>{
                       "[QeUI] --> CPageUserCertDlg::OnBrowser\n",
                       "[QeUI] --> CPageUserCertDlg::DeleteAllCert\n",
                       "[QeUI] <-- CPageUserCertDlg::DeleteAllCert\n",
                       "[QeUI] --> CPageUserCertDlg::SetupCert\n",
                       "[QeUI] Start to load Cert\n",
                       "[QeUI] Start to setup Cert\n",
                       "[QeUI] Start to enumerate Cert\n",
                       "[QeUI] UserName: wapi-user\n",
                       "[QeUI] IssureName: Qentra WAPI AS\n",
                       "[QeUI] <-- CPageUserCertDlg::SetupCert\n",
                       "[QeUI] <-- CPageUserCertDlg::OnBrowser\n",
                   }));
  EXPECT_TRUE(machine.HasDebugLine("2025/01/31 23:59:59\n"));

  // An extension in capitals is a certificate's too.
  BrowseUser("C:\\Certs\\capital.CER");
  EXPECT_EQ(ShownOn(page.UserPage()),
            (Shown{"C:\\Certs\\capital.CER", "wapi-user", "Qentra WAPI AS",
                   "2025/01/31 23:59:59"}));
  EXPECT_EQ(Installed(), std::vector<int>{1});
}

// After a good certificate is installed: what another Browse leaves on the page and in the
// store.
TEST_F(WapiPagesTest, BrowseThatDoesNotInstallLeavesNoCertificateBehindItsPath) {
  struct Case {
    const char* name;
    std::optional<std::string> answer;
    const char* message;  // nullptr: none
    Shown shown;
    std::vector<int> installed;
  };
  const Case cases[] = {
      {"cancelled", std::nullopt, nullptr, kUserShown, {1}},
      {"another extension", "C:\\Certs\\alice.pem", "IDS_ERROR_CER_EXT_NAME", kUserShown, {1}},
      // The page's certificate was deleted before the file failed to load: neither the path
      // nor the old texts stay.
      {"damaged file", "C:\\Certs\\damaged.cer", "IDS_ERROR_LOAD_CER", kNothing, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BrowseUser(kUserCert);
    ASSERT_EQ(ShownOn(page.UserPage()), kUserShown);
    messages.clear();
    BrowseUser(c.answer, c.message ? 1 : 0);
    EXPECT_EQ(messages, c.message ? std::vector<std::string>{c.message}
                                  : std::vector<std::string>{});
    EXPECT_EQ(ShownOn(page.UserPage()), c.shown);
    EXPECT_EQ(page.UserPage().Path(), c.shown.path);
    EXPECT_EQ(Installed(), c.installed);
  }
  EXPECT_TRUE(machine.HasDebugLine("[QeUI] LoadX509UserCertificate Fail !!!\n"));
}

TEST_F(WapiPagesTest, EachPageReplacesOnlyItsOwnCertificate) {
  BrowseUser(kUserCert);
  BrowseAs(kAsCert);
  EXPECT_EQ(Installed(), (std::vector<int>{1, 2}));
  EXPECT_EQ(ShownOn(page.UserPage()), kUserShown);
  EXPECT_EQ(ShownOn(page.AsPage()), kAsShown);

  machine.ClearCallLog();
  BrowseUser(kUserCert);
  EXPECT_EQ(Installed(), (std::vector<int>{2, 1}));
  EXPECT_EQ(ShownOn(page.UserPage()), kUserShown);
  EXPECT_EQ(ShownOn(page.AsPage()), kAsShown);
  // One delete, of the user certificate at index 0; never the count (2) nor the AS one.
  EXPECT_EQ(machine.CountCalls("QEWL_DeleteCertificate"), 1u);
  EXPECT_NE(machine.CallLog().find("QEWL_DeleteCertificate(0)"), std::string::npos)
      << machine.CallLog();

  // A failed AS Browse takes the AS certificate away, and no other.
  BrowseAs("C:\\Certs\\damaged.cer", 1);
  EXPECT_EQ(Installed(), std::vector<int>{1});
  EXPECT_EQ(ShownOn(page.AsPage()), kNothing);
  EXPECT_EQ(ShownOn(page.UserPage()), kUserShown);
  EXPECT_TRUE(machine.HasDebugLine("[QeUI] LoadX509ASCertificate Fail !!!\n"));
}

TEST_F(WapiPagesTest, AProfilesStoredPathsAreShownAndTheChosenOnesStored) {
  BrowseUser(kUserCert);
  BrowseAs(kAsCert);
  WLANPROFILE stored{};
  page.StoreProfile(stored);
  EXPECT_STREQ(stored.chUserCertPath, kUserCert);
  EXPECT_STREQ(stored.chASCertPath, kAsCert);

  page.ResetCertificates();
  page.ShowProfile(stored);
  EXPECT_EQ(page.SelectedSubTab(), W::SUBTAB_USER_CERT);
  EXPECT_EQ(ShownOn(page.UserPage()), kUserShown);
  EXPECT_EQ(ShownOn(page.AsPage()), kAsShown);

  // A path that fills the record's field to its end is read no further than the field.
  WLANPROFILE full{};
  std::memset(full.chUserCertPath, 'x', sizeof full.chUserCertPath);
  page.ShowProfile(full);
  EXPECT_EQ(page.UserPage().Path(), std::string(sizeof full.chUserCertPath, 'x'));
  EXPECT_EQ(page.AsPage().Path(), "");
  WLANPROFILE again{};
  page.StoreProfile(again);
  EXPECT_EQ(std::strlen(again.chUserCertPath), sizeof again.chUserCertPath - 1);
}

CERT_PARAM_TEXT Param(const std::string& text, int length = -1) {
  CERT_PARAM_TEXT param{};
  std::memcpy(param.text, text.data(), std::min(text.size(), sizeof param.text));
  param.length = static_cast<std::uint8_t>(length < 0 ? text.size() : length);
  return param;
}

TEST(CertificateExpirationText, FollowsTheValidityTheLibraryGives) {
  struct Case {
    std::uint32_t kind;
    CERT_PARAM_TEXT from, to;
    const char* expected;
  };
  const Case cases[] = {
      {0, Param("200101000000Z"), Param("250131235959Z"), "2025/01/31 23:59:59"},
      {0, Param("200101000000Z"), Param("491231235959Z"), "2049/12/31 23:59:59"},
      // UTCTime years from 50 on are of the last century.
      {0, Param("200101000000Z"), Param("500101000000Z"), "1950/01/01 00:00:00"},
      {0, Param("200101000000Z"), Param("991231235959Z"), "1999/12/31 23:59:59"},
      {0, Param("200101000000Z"), Param("20510101000000Z"), "2051/01/01 00:00:00"},
      // Anything else: both texts as they come, no further than their lengths.
      {0, Param("from"), Param("25013123595XZ"), "from-25013123595XZ"},
      {0, Param("fromXXXX", 4), Param("untilYYYY", 5), "from-until"},
      // Raw validity: the first four bytes of each, in hexadecimal.
      {1, Param("200101000000Z"), Param("250131235959Z"), "32303031-32353031"},
      {7, Param(std::string("\xAB\x01\x00\xFF", 4)), Param(""), "AB0100FF-00000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(cert_page::ExpirationText(c.kind, c.from, c.to), c.expected);
  }
  // A full length byte reads the whole text and no more.
  const CERT_PARAM_TEXT full = Param(std::string(255, 'a'));
  EXPECT_EQ(cert_page::ExpirationText(0, full, full).size(), 511u);
}

}  // namespace
