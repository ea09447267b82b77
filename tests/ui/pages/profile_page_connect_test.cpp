// The profile page and the connection: Delete and Activate of the stored
// profiles, the record the page hands the agent (SetOidFromReg) and the
// mark of the active profile's row.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/language_table.h"
#include "driver/api_types.h"
#include "driver/profile_values.h"
#include "tests/support/log_order.h"
#include "tests/ui/pages/profile_page_fixture.h"
#include "ui/window/window_messages.h"

namespace {

using qe::test::LinesInOrder;
using qe::test::Open;
using qe::test::ProfilePageTest;
using P = CPageProfileDlg;

constexpr const char* kSetOidEntry = "[QeUI] --> CPageProfileDlg::SetOidFromReg\n";
constexpr const char* kQueued = "[QeUI] SendMessage to insert profile type action!\n";

bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::string ActionSsid() {
  const WLANPROFILE& p = *g_pHideDlg->m_pActionProfile;
  return std::string(reinterpret_cast<const char*>(p.SSID.Ssid), p.SSID.SsidLength);
}

TEST_F(ProfilePageTest, DeletingTheLastRowSelectsTheNewLastRow) {
  ASSERT_NO_FATAL_FAILURE(
      Start({Open("Home", "HomeNet", 1), Open("Work", "Office", 2), Open("Lab", "Lab", 3)}));
  ChooseRow(2);
  Click(P::IDC_DELETE);
  EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Home", "Work"}));
  EXPECT_EQ(Column(2), (std::vector<std::string>{"Home", "Work"}));
  const auto* list = plat::ControlObject<CVirtualListCtrl>(Item(P::IDC_PROFILE_LIST));
  EXPECT_EQ(list->GetSelectedRow(), 1);
  EXPECT_EQ(ui->Text(Item(P::IDC_PROFILE)), "Work");
  const auto shown = machine.Received(window->GetHwnd(), MSG_SHOW_PROFILEEDITOR);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].wParam, 0u);
}

// Deleting the active profile asks first. On OK the connection is reset and
// the library forgets the active profile before the page hands the agent a
// record: nothing connects to the profile that goes.
TEST_F(ProfilePageTest, DeletingTheActiveProfileAsksAndNeverReconnectsToIt) {
  for (int answer : {IDCANCEL, IDOK}) {
    SCOPED_TRACE(answer);
    ASSERT_NO_FATAL_FAILURE(Start({Open("Home", "HomeNet", 1), Open("Work", "Office", 2)}, "Home"));
    machine.AdvanceBy(5000);
    ASSERT_EQ(ActionSsid(), "HomeNet");
    machine.ClearDebugLines();
    const std::size_t asked = ui->MessageBoxes().size();
    ui->AnswerMessageBox(answer);
    ChooseRow(0);
    Click(P::IDC_DELETE);
    EXPECT_TRUE(ui->AllAnswered());
    ASSERT_EQ(ui->MessageBoxes().size(), asked + 1);
    EXPECT_EQ(ui->MessageBoxes().back().text, g_Language.IDS_DELCURRENTPROF);
    machine.AdvanceBy(5000);
    const std::vector<std::string> lines = machine.DebugLines();
    if (answer == IDCANCEL) {
      EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Home", "Work"}));
      EXPECT_EQ(LibraryActiveName(), "Home");
      EXPECT_EQ(page->m_strProfile, "Home");
      EXPECT_FALSE(Has(lines, kSetOidEntry));
    } else {
      EXPECT_EQ(StoredNames(), std::vector<std::string>{"Work"});
      EXPECT_EQ(LibraryActiveName(), "");
      EXPECT_EQ(page->m_strProfile, "");
      EXPECT_TRUE(LinesInOrder(lines, {kSetOidEntry, "[QeUI] m_bActiveProfile = 0\n", kQueued}));
      EXPECT_FALSE(Has(lines, "[QeUI] \tSSID = HomeNet\n"));
      EXPECT_EQ(ActionSsid(), "");
    }
    machine.Exit(*utility);
    utility.reset();
  }
}

WLANPROFILE LeapProfile() {
  WLANPROFILE p = qe::test::PeapProfile("Leap", "Office", "jsmith", "pw");
  p.nProfileID = 4;
  p.enumAuthenProtocol = kEapLeap;
  return p;
}

// Activate makes the profile the library's current one and hands it to the
// agent. Single sign-on takes only EAP-FAST and LEAP profiles: another one
// is not written as its profile, and the user hears so while it is on.
TEST_F(ProfilePageTest, ActivateConnectsAndWritesOnlySingleSignOnProfiles) {
  const std::string kSsoMessage =
      "Selected profile is removed in SSO page.\nPlease re-select profile in SSO page";
  struct Case {
    const char* sso;
    int row;  // 0 the PEAP profile, 1 the LEAP profile
    bool message;
    std::size_t ssoWrites;
  };
  const Case cases[] = {
      {"on", 0, true, 0},
      {"on", 1, false, 1},
      {"off", 0, false, 0},
      {"off", 1, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sso) + " " + std::to_string(c.row));
    qe::test::ProfileMachine m;
    m.sso = c.sso;
    WLANPROFILE peap = qe::test::PeapProfile("Corp", "Office", "jsmith", "pw");
    peap.nProfileID = 3;
    ASSERT_NO_FATAL_FAILURE(Start({peap, LeapProfile()}, "", m));
    SetWpsFlag(true);
    machine.ClearCallLog();
    machine.ClearDebugLines();
    messages.clear();
    if (c.message) AnswerMessages();
    ChooseRow(c.row);
    Click(P::IDC_ACTIVATE);
    EXPECT_TRUE(ui->AllAnswered());
    EXPECT_EQ(messages, c.message ? std::vector<std::string>{kSsoMessage}
                                  : std::vector<std::string>{});
    EXPECT_EQ(machine.CountCalls("QEWL_WriteSSOProfile"), c.ssoWrites);
    const std::string name = c.row == 0 ? "Corp" : "Leap";
    EXPECT_EQ(LibraryActiveName(), name);
    EXPECT_EQ(page->m_strProfile, name);
    EXPECT_TRUE(page->m_bActiveProfile);
    EXPECT_EQ(WpsFlag(), 0);
    EXPECT_TRUE(LinesInOrder(machine.DebugLines(), {kSetOidEntry, "[QeUI] m_bActiveProfile = 1\n",
                                                    kQueued}));
    machine.RunUntilIdle();
    EXPECT_EQ(ActionSsid(), "Office");
    EXPECT_EQ(std::string(g_pHideDlg->m_pActionProfile->strProfileName), name);
    machine.Exit(*utility);
    utility.reset();
  }
}

// The record handed to the agent is the stored active profile with the
// adapter's CCX word added after it was read; with WPS in use no profile is
// handed over at all.
TEST_F(ProfilePageTest, TheStoredSettingsRequestHandsTheAgentTheActiveProfile) {
  ASSERT_NO_FATAL_FAILURE(Start({Open("Home", "HomeNet", 1)}, "Home"));
  machine.AdvanceBy(5000);
  const std::uint32_t ccx = 0x0000000Bu;
  ASSERT_EQ((machine.Entry<std::int32_t (*)(const char*, std::uint32_t, const void*,
                                            std::uint32_t)>("QEWL_WriteRegValue")(
                "CCX2Control", 4, &ccx, sizeof ccx)),
            QEWL_ERROR_SUCCESS);
  machine.ClearDebugLines();
  plat::SendMessage(window->GetHwnd(), DLG_MSG_EXCHANGE, PAGE_CCXCFG_DLG, SET_OID_FROM_REG);
  machine.RunUntilIdle();
  EXPECT_TRUE(LinesInOrder(
      machine.DebugLines(),
      {kSetOidEntry, "[QeUI] call QEWL_ReadCCX2Cont()\n", "[QeUI] QEWL_ReadCCX2Cont() return...\n",
       "[QeUI] --> DumpCCX2Ctrl\n", "[QeUI] WPS flag is FALSE\n",
       "[QeUI] call QEWL_ReadActiveProfileName()\n", "[QeUI] call QEWL_ReadProfileData()\n",
       "[QeUI] m_bActiveProfile = 1\n", kQueued, "[QeUI] <-- CPageProfileDlg::SetOidFromReg\n"}));
  EXPECT_EQ(ActionSsid(), "HomeNet");
  EXPECT_EQ(g_pHideDlg->m_pActionProfile->CCX2Control.word, ccx);
  EXPECT_TRUE(page->m_bActiveProfile);

  SetWpsFlag(true);
  machine.ClearDebugLines();
  plat::SendMessage(window->GetHwnd(), DLG_MSG_EXCHANGE, PAGE_SSO_DLG, SET_OID_FROM_REG);
  machine.RunUntilIdle();
  const std::vector<std::string> lines = machine.DebugLines();
  EXPECT_TRUE(Has(lines, kSetOidEntry));
  EXPECT_FALSE(Has(lines, kQueued));
  EXPECT_FALSE(Has(lines, "[QeUI] Receive ACTION_INSERT_EXEC message\n"));
  EXPECT_EQ(ActionSsid(), "HomeNet");
  EXPECT_FALSE(page->m_bActiveProfile);
}

// The active row shows the blue arrow while the adapter is associated with
// its network (the whole SSID compared), the grey one otherwise; no other
// row shows one.
TEST_F(ProfilePageTest, TheActiveRowIsMarkedConnectedOnlyForItsOwnNetwork) {
  ASSERT_NO_FATAL_FAILURE(
      Start({Open("Home", "Home", 1), Open("HomeNet", "HomeNet", 2)}, "HomeNet"));
  machine.AdvanceBy(8000);
  ASSERT_EQ(machine.LinkStatus().status, 3u);
  EXPECT_EQ(Image(0, 0), -1);
  EXPECT_EQ(Image(1, 0), P::IMG_CONNECTED);

  struct Case {
    const char* active;
    bool wps;
    int homeImage;
    int homeNetImage;
  };
  const Case cases[] = {
      {"Home", false, P::IMG_NOT_CONNECTED, -1},
      {"HomeNet", true, -1, P::IMG_NOT_CONNECTED},
      {"HomeNet", false, -1, P::IMG_CONNECTED},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.active);
    page->SetActiveProfile(true, c.active);
    SetWpsFlag(c.wps);
    machine.AdvanceBy(P::kActiveProfilePeriodMs);
    EXPECT_EQ(Image(0, 0), c.homeImage);
    EXPECT_EQ(Image(1, 0), c.homeNetImage);
  }
}

// Whether a standard user may activate a profile on an adapter without WPA
// support follows the profile's codes, whatever the language file calls them.
TEST_F(ProfilePageTest, ActivatesRuleReadsTheSecurityCodesNotTheirTexts) {
  qe::test::ProfileMachine m;
  m.admin = false;
  WLANPROFILE psk = qe::test::Wpa2PskProfile("Office", "Office", "Office-Key-2026");
  psk.nProfileID = 2;
  WLANPROFILE peap = qe::test::PeapProfile("Corp", "Office", "jsmith", "pw");
  peap.nProfileID = 3;
  ASSERT_NO_FATAL_FAILURE(Start({Open("Home", "HomeNet", 1), psk, peap}, "", m));
  machine.Entry<std::int32_t (*)()>("QEWL_Release")();
  g_Language.IDS_WPA2PSK = "Personal";
  g_Language.IDS_OPENSYSTEM = "Open (no LEAP or WPA-PSK)";
  const bool enabled[] = {true, false, false};
  for (int row = 0; row < 3; ++row) {
    SCOPED_TRACE(row);
    ChooseRow(row);
    EXPECT_EQ(ui->Enabled(Item(P::IDC_ACTIVATE)), enabled[row]);
  }
}

}  // namespace
