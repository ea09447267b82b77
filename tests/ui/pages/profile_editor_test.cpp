// The profile editor on the running program: opened from the profile page for a new or a
// stored profile, its OK checks and what it stores in the library.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "agent/agent_messages.h"
#include "app/language_table.h"
#include "driver/profile_values.h"
#include "platform/controls/combo_box.h"
#include "tests/ui/pages/profile_editor_fixture.h"

namespace {

using qe::test::Open;
using qe::test::PutText;
using S = CPageSystemConfigDlg;
using E = CProfileEditorDlg;
using ProfileEditorTest = qe::test::ProfileEditorTest;

TEST_F(ProfileEditorTest, AddProposesNameAndNumberAndStoresTheNewProfile) {
  ASSERT_NO_FATAL_FAILURE(Start({Open("Home", "HomeNet", 1)}));
  Click(P::IDC_ADD);
  ASSERT_TRUE(EditorShown());
  EXPECT_EQ(Editor().SelectedTab(), E::TAB_SYSCONFIG);
  const std::string name = ui->Text(Sys(S::IDC_PROFILE_NAME));
  EXPECT_EQ(name, page->GetDefaultProfileName());
  EXPECT_EQ(ui->Text(Sys(S::IDC_PROFILE_ID)), "2");
  // Infrastructure: no channel box, no preamble choice; the 802.1X tab waits for its security.
  EXPECT_EQ(ui->Text(Sys(S::IDC_NETTYPE)), g_Language.IDS_INFRA);
  EXPECT_FALSE(ui->Visible(Sys(S::IDC_CHANNEL)));
  EXPECT_FALSE(ui->Enabled(Sys(S::IDC_PREAMBLE)));
  EXPECT_FALSE(ui->Enabled(Editor().TabButton(E::TAB_8021X)));
  EXPECT_FALSE(ui->Enabled(Sys(S::IDC_RTS_SLIDER)));

  ui->TypeText(Sys(S::IDC_SSID), "Office");
  ui->SetChecked(Sys(S::IDC_USE_RTS), true);
  EXPECT_TRUE(ui->Enabled(Sys(S::IDC_RTS_SLIDER)));
  Retype(S::IDC_RTS, "500");
  ui->Click(Editor().Item(E::IDC_OK));

  EXPECT_FALSE(EditorShown());
  EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Home", name}));
  const WLANPROFILE stored = Stored(name);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(stored.SSID.Ssid), stored.SSID.SsidLength),
            "Office");
  EXPECT_EQ(stored.nProfileID, 2);
  EXPECT_EQ(stored.enumNetworkType, kNetworkInfrastructure);
  EXPECT_EQ(stored.enumPreamType, kPreambleAutomatic);
  EXPECT_EQ(stored.bUseRTSThre, 1);
  EXPECT_EQ(stored.lRtsThre, 500);
  EXPECT_EQ(stored.bUseFragThre, 0);
  EXPECT_EQ(stored.lFragThre, 2346);
  // The page area is back with the new profile listed.
  EXPECT_EQ(Column(2).size(), 2u);
}

TEST_F(ProfileEditorTest, NetworkTypeMenuSwitchesTheDependentControls) {
  ASSERT_NO_FATAL_FAILURE(Start({}));
  Click(P::IDC_ADD);
  ui->AnswerMenu(S::ID_ADHOC);
  ui->Click(Sys(S::IDC_NETTYPE));
  ASSERT_FALSE(ui->MenusShown().empty());
  EXPECT_FALSE(ui->MenusShown().back()[0].Grayed());
  EXPECT_EQ(ui->Text(Sys(S::IDC_NETTYPE)), g_Language.IDS_ADHOC);
  EXPECT_TRUE(ui->Visible(Sys(S::IDC_CHANNEL)));
  EXPECT_GT(ui->Items(Sys(S::IDC_CHANNEL)).size(), 0u);
  EXPECT_EQ(ui->Selection(Sys(S::IDC_CHANNEL)), 0);
  EXPECT_FALSE(ui->Enabled(Sys(S::IDC_CAM)));
  EXPECT_TRUE(ui->Enabled(Sys(S::IDC_PREAMBLE)));
  const plat::Hwnd dot1x =
      Editor().TabPage(E::TAB_AUTH_ENCRY)->Item(CPageAuthEncryDlg::IDC_USE_8021X);
  EXPECT_FALSE(ui->Visible(dot1x));

  ui->AnswerMenu(S::ID_PREAMBLE_LONG);
  ui->Click(Sys(S::IDC_PREAMBLE));
  ui->AnswerMenu(S::ID_INFRA);
  ui->Click(Sys(S::IDC_NETTYPE));
  EXPECT_FALSE(ui->Visible(Sys(S::IDC_CHANNEL)));
  EXPECT_TRUE(ui->Enabled(Sys(S::IDC_CAM)));
  // Infrastructure takes the preamble back to Auto.
  EXPECT_EQ(ui->Text(Sys(S::IDC_PREAMBLE)), g_Language.IDS_SYS_AUTO);
  EXPECT_FALSE(ui->Enabled(Sys(S::IDC_PREAMBLE)));
}

// The show of the editor resets the 802.1X values it collects; an edit's record is loaded
// after it, so that OK stores back what the record held.
TEST_F(ProfileEditorTest, EditKeepsWhatTheRecordHolds) {
  WLANPROFILE eap = Open("Corp", "Office", 7);
  eap.enumAuthenMode = kAuthWpa2;
  eap.enumEncryStatus = kEncryAes;
  eap.enumAuthenProtocol = kEapTtls;
  eap.enumTunnel = 73;  // PAP
  PutText(eap.chID, "alice");
  PutText(eap.chPassword, "secret");
  eap.nPasswordMode = 0;
  eap.bCacheUserInfo = 0;
  eap.bUseRTSThre = 1;
  eap.lRtsThre = 900;
  eap.bUseFragThre = 1;
  eap.lFragThre = 5000;  // beyond the range: read as its top
  eap.enumPSMode = 2;
  eap.lTxPower = 3;
  ASSERT_NO_FATAL_FAILURE(Start({Open("Home", "HomeNet", 1), eap}));
  // Another editor session first, so that the edit follows a reset of collected values.
  Click(P::IDC_ADD);
  ui->Click(Editor().Item(E::IDC_CANCEL));
  EXPECT_FALSE(EditorShown());
  ASSERT_NO_FATAL_FAILURE(EditRow(1));

  EXPECT_EQ(ui->Text(Sys(S::IDC_PROFILE_NAME)), "Corp");
  EXPECT_EQ(ui->Text(Sys(S::IDC_PROFILE_ID)), "7");
  EXPECT_EQ(ui->Text(Sys(S::IDC_SSID)), "Office");
  EXPECT_EQ(ui->Text(Sys(S::IDC_RTS)), "900");
  EXPECT_EQ(ui->Text(Sys(S::IDC_FRAG)), "2346");
  EXPECT_TRUE(ui->Checked(Sys(S::IDC_PSM)));
  EXPECT_EQ(ui->Text(Sys(S::IDC_TX_POWER)), g_Language.IDS_50PERCENT);
  ui->Click(Editor().Item(E::IDC_OK));

  ASSERT_FALSE(EditorShown());
  const WLANPROFILE stored = Stored("Corp");
  EXPECT_EQ(stored.nProfileID, 7);
  EXPECT_EQ(stored.enumAuthenMode, kAuthWpa2);
  EXPECT_EQ(stored.enumEncryStatus, kEncryAes);
  EXPECT_EQ(stored.enumAuthenProtocol, kEapTtls);
  EXPECT_EQ(stored.enumTunnel, 73);
  EXPECT_STREQ(stored.chID, "alice");
  EXPECT_STREQ(stored.chPassword, "secret");
  EXPECT_EQ(stored.nPasswordMode, 0);
  EXPECT_EQ(stored.bCacheUserInfo, 0);
  EXPECT_EQ(stored.lRtsThre, 900);
  EXPECT_EQ(stored.lFragThre, 2346);
  EXPECT_EQ(stored.enumPSMode, 1);
  EXPECT_EQ(stored.lTxPower, 3);
  EXPECT_EQ(StoredNames().size(), 2u);
}

TEST_F(ProfileEditorTest, RenamingOnlyInLetterCaseStoresUnderTheNewSpelling) {
  ASSERT_NO_FATAL_FAILURE(Start({Open("Home", "HomeNet", 1), Open("Work", "Office", 2)}));
  ASSERT_NO_FATAL_FAILURE(EditRow(0));
  Retype(S::IDC_PROFILE_NAME, "HOME");
  ui->Click(Editor().Item(E::IDC_OK));
  EXPECT_FALSE(EditorShown());
  EXPECT_EQ(StoredNames(), (std::vector<std::string>{"HOME", "Work"}));
  EXPECT_EQ(machine.CountCalls("QEWL_CheckDuplicatedProfileName"), 0u);
  // The number did not change: it is not checked again.
  EXPECT_EQ(machine.CountCalls("QEWL_IsDuplicateProfileID"), 0u);
}

// Each case spoils the input of a new profile in one or more ways; the first check in the
// order shows its message, the editor stays open on the tab it names and nothing is stored.
TEST_F(ProfileEditorTest, OkChecksInTheirOrder) {
  struct Case {
    const char* what;
    std::function<void()> spoil;
    const std::string* message;
  };
  const auto fragAndName = [this] {
    ui->SetChecked(Sys(S::IDC_USE_FRAG), true);
    Retype(S::IDC_FRAG, "100");
    Retype(S::IDC_PROFILE_NAME, "");
  };
  const Case cases[] = {
      {"empty RTS before all", [this] {
         ui->SetChecked(Sys(S::IDC_USE_RTS), true);
         Retype(S::IDC_RTS, "");
         Retype(S::IDC_PROFILE_NAME, "");
       }, &g_Language.IDS_INVALIDRTSTHRE},
      {"fragmentation below its range before the name", fragAndName,
       &g_Language.IDS_INVALIDFRAGTHRE},
      {"empty name before the SSID", [this] {
         Retype(S::IDC_PROFILE_NAME, "");
         Retype(S::IDC_SSID, "");
       }, &g_Language.IDS_INPUTPROFILENAME},
      {"empty SSID before a duplicate name", [this] {
         Retype(S::IDC_SSID, "");
         Retype(S::IDC_PROFILE_NAME, "home");
       }, &g_Language.IDS_ADHOCINPUTSSID},
      {"duplicate name, any letter case, before the number", [this] {
         Retype(S::IDC_PROFILE_NAME, "hOME");
         plat::SetWindowText(Sys(S::IDC_PROFILE_ID), "");
       }, &g_Language.IDS_DUPLIPROF},
      {"empty number", [this] {
         plat::SetWindowText(Sys(S::IDC_PROFILE_ID), "");
       }, &g_Language.IDS_PROF_IDREQUIRED},
      {"number taken", [this] {
         plat::SetWindowText(Sys(S::IDC_PROFILE_ID), "1");
       }, &g_Language.IDS_DUPLIPROFID},
  };
  Machine m;
  m.os = 10;  // the SSID is always required
  ASSERT_NO_FATAL_FAILURE(Start({Open("Home", "HomeNet", 1)}, "", m));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Click(P::IDC_ADD);
    ASSERT_TRUE(EditorShown());
    ui->TypeText(Sys(S::IDC_SSID), "Office");
    c.spoil();
    ui->Click(Editor().TabButton(E::TAB_AUTH_ENCRY));
    messages.clear();
    AnswerMessages();
    ui->Click(Editor().Item(E::IDC_OK));
    EXPECT_EQ(messages, std::vector<std::string>{*c.message});
    EXPECT_TRUE(EditorShown());
    const bool threshold = c.message == &g_Language.IDS_INVALIDRTSTHRE ||
                           c.message == &g_Language.IDS_INVALIDFRAGTHRE;
    EXPECT_EQ(Editor().SelectedTab(), threshold ? E::TAB_AUTH_ENCRY : E::TAB_SYSCONFIG);
    EXPECT_EQ(StoredNames(), std::vector<std::string>{"Home"});
    ui->Click(Editor().Item(E::IDC_CANCEL));
  }
}

TEST_F(ProfileEditorTest, NumberOverflowKeepsTheEditorOpenWithTheInput) {
  ASSERT_NO_FATAL_FAILURE(Start({Open("Home", "HomeNet", 1)}));
  Click(P::IDC_ADD);
  Retype(S::IDC_PROFILE_NAME, "Lab");
  ui->TypeText(Sys(S::IDC_SSID), "Office");
  plat::SetWindowText(Sys(S::IDC_PROFILE_ID), "0");
  AnswerMessages();
  ui->Click(Editor().Item(E::IDC_OK));
  EXPECT_EQ(messages, std::vector<std::string>{g_Language.IDS_PROF_IDOVERFLOW});
  EXPECT_TRUE(EditorShown());
  EXPECT_EQ(ui->Text(Sys(S::IDC_PROFILE_NAME)), "Lab");
  EXPECT_EQ(ui->Text(Sys(S::IDC_SSID)), "Office");
  EXPECT_EQ(machine.FocusOf(Editor().GetHwnd()), Sys(S::IDC_PROFILE_ID));
  EXPECT_EQ(StoredNames(), std::vector<std::string>{"Home"});
}

// The library's EAP dialog disables the window while it is up; its end enables the window and
// goes to the page that opened it, so that the site survey queues no connection it did not ask
// for.
TEST_F(ProfileEditorTest, TheEapDialogsEndGoesToThePageThatOpenedIt) {
  ASSERT_NO_FATAL_FAILURE(Start({Open("Home", "HomeNet", 1)}));
  const plat::Hwnd hwnd = window->GetHwnd();
  const plat::Hwnd editor = Editor().GetHwnd();
  ASSERT_NE(window->SiteSurvey(), nullptr);
  const plat::Hwnd survey = window->SiteSurvey()->GetHwnd();
  constexpr std::uint32_t kDialogEnded = WM_EAP_CONFIG_DONE;

  ASSERT_TRUE(window->InvokeEapConfigUI("Home", nullptr, editor));
  machine.RunUntilIdle();
  EXPECT_FALSE(ui->Enabled(hwnd));
  machine.AdvanceBy(2000);
  EXPECT_TRUE(ui->Enabled(hwnd));
  EXPECT_EQ(machine.Received(editor, kDialogEnded).size(), 1u);
  EXPECT_TRUE(machine.Received(survey, kDialogEnded).empty());

  // The next dialog, opened for the site survey, is the survey's again.
  ASSERT_TRUE(window->InvokeEapConfigUI("Home", nullptr));
  machine.AdvanceBy(2000);
  EXPECT_TRUE(ui->Enabled(hwnd));
  EXPECT_EQ(machine.Received(editor, kDialogEnded).size(), 1u);
  EXPECT_EQ(machine.Received(survey, kDialogEnded).size(), 1u);
}

}  // namespace
