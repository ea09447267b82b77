// The profile page on the simulated machine: the list and the details of
// the stored profiles, the rules that enable its commands, the default name
// of a new profile, and Add, Edit, Delete and Activate acted as the user.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/language_table.h"
#include "driver/profile_values.h"
#include "tests/ui/pages/profile_page_fixture.h"
#include "ui/profiles/profile_list_rules.h"
#include "ui/window/window_messages.h"

namespace {

using qe::test::Open;
using qe::test::ProfilePageTest;
using P = CPageProfileDlg;

WLANPROFILE AdHocProfile() {
  WLANPROFILE p = qe::test::WepProfile("AdHocGamesRoom1", "LAN-Party-Games-2026", "Games", 1,
                                       false);
  p.nProfileID = 2;
  p.enumNetworkType = kNetworkAdHoc;
  p.lFreq = 2422000;  // channel 3
  p.enumPSMode = 1;
  p.lTxPower = 2;
  p.bUseRTSThre = 1;
  p.lRtsThre = 500;
  p.bUseFragThre = 1;
  p.lFragThre = 1024;
  return p;
}

WLANPROFILE CorpProfile() {
  WLANPROFILE p = qe::test::PeapProfile("Corp", "Office", "jsmith", "pw");
  p.nProfileID = 3;
  p.enumPSMode = 1;
  return p;
}

TEST_F(ProfilePageTest, TheListShowsTheStoreAndAClickShowsTheRowsDetails) {
  ASSERT_NO_FATAL_FAILURE(Start({Open("Home", "HomeNet", 1), AdHocProfile(), CorpProfile()}));
  EXPECT_EQ(Column(1), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(Column(2), (std::vector<std::string>{"Home", "AdHocGamesRoom1", "Corp"}));
  EXPECT_EQ(Column(3), (std::vector<std::string>{"HomeNet", "LAN-Party-Games-2026", "Office"}));
  // Security: the key for every profile but an open one; network type: the
  // station card for ad hoc, the access point for infrastructure.
  EXPECT_EQ(Image(0, 4), -1);
  EXPECT_EQ(Image(1, 4), P::IMG_KEY);
  EXPECT_EQ(Image(2, 4), P::IMG_KEY);
  EXPECT_EQ(Image(0, 5), P::IMG_INFRASTRUCTURE);
  EXPECT_EQ(Image(1, 5), P::IMG_ADHOC);

  const LanguageTable& L = g_Language;
  struct Case {
    int row;
    std::vector<std::string> values;
  };
  const Case cases[] = {
      {0,
       {"Home", "HomeNet", L.IDS_INFRA, L.IDS_OPENSYSTEM, LanguageText(EncryStatusKey(kEncryNone)),
        "NO", "Auto", L.IDS_SYS_CAM, "Auto", "n/a", "n/a"}},
      {1,
       {"AdHocGamesRoo..", "LAN-Party-Gam..", L.IDS_ADHOC, L.IDS_OPENSYSTEM,
        LanguageText(EncryStatusKey(kEncryWep)), "NO", "3", "n/a", "75 %", "500", "1024"}},
      {2,
       {"Corp", "Office", L.IDS_INFRA, L.IDS_WPA2, LanguageText(EncryStatusKey(kEncryAes)), "YES",
        "Auto", L.IDS_SYS_PSM, "Auto", "n/a", "n/a"}},
  };
  constexpr int kValues[] = {P::IDC_PROFILE, P::IDC_SSID,    P::IDC_NETTYPE,    P::IDC_AUTH,
                             P::IDC_ENCRYP,  P::IDC_USE8021X, P::IDC_CHANNEL,   P::IDC_POWER_SAVE,
                             P::IDC_TX_POWER, P::IDC_RTS,     P::IDC_FRAG};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    ChooseRow(c.row);
    std::vector<std::string> shown;
    for (int id : kValues) shown.push_back(ui->Text(Item(id)));
    EXPECT_EQ(shown, c.values);
  }
}

TEST_F(ProfilePageTest, TheDetailsFollowTheRowTheListSelectsWhenItIsReadAgain) {
  ASSERT_NO_FATAL_FAILURE(Start({Open("Home", "HomeNet", 1), CorpProfile()}));
  ChooseRow(1);
  ASSERT_EQ(ui->Text(Item(P::IDC_PROFILE)), "Corp");
  // Showing the page again reads the list and selects its first row.
  ui->Click(window->ButtonOf(Q::BTN_SITESURVEY));
  ui->Click(window->ButtonOf(Q::BTN_PROFILE));
  const plat::Hwnd list = Item(P::IDC_PROFILE_LIST);
  ASSERT_EQ(plat::ControlObject<CVirtualListCtrl>(list)->GetSelectedRow(), 0);
  EXPECT_EQ(ui->Text(Item(P::IDC_PROFILE)), "Home");
  EXPECT_EQ(ui->Text(Item(P::IDC_SSID)), "HomeNet");
}

TEST_F(ProfilePageTest, AnEmptyStoreLeavesOnlyAddAndImport) {
  ASSERT_NO_FATAL_FAILURE(Start({}));
  EXPECT_EQ(ui->RowCount(Item(P::IDC_PROFILE_LIST)), 0);
  for (int id : {P::IDC_DELETE, P::IDC_EDIT, P::IDC_ACTIVATE, P::IDC_EXPORT}) {
    EXPECT_FALSE(ui->Enabled(Item(id))) << id;
  }
  EXPECT_TRUE(ui->Enabled(Item(P::IDC_IMPORT)));
  EXPECT_EQ(page->GetDefaultProfileName(), g_Language.IDS_PROF + "1");
  EXPECT_EQ(page->GetDefaultProfileID(), "0");
  Click(P::IDC_ADD);
  EXPECT_EQ(window->LowerView(), 4);
}

// A standard user without the right to change profiles may only look and
// activate; an administrator may do everything.
TEST_F(ProfilePageTest, AStandardUserMayNotChangeProfiles) {
  for (bool admin : {true, false}) {
    SCOPED_TRACE(admin);
    Machine m;
    m.admin = admin;
    ASSERT_NO_FATAL_FAILURE(Start({Open("Home", "HomeNet", 1)}, "", m));
    ChooseRow(0);
    for (int id : {P::IDC_ADD, P::IDC_EDIT, P::IDC_DELETE, P::IDC_IMPORT, P::IDC_EXPORT}) {
      EXPECT_EQ(ui->Enabled(Item(id)), admin) << id;
    }
    EXPECT_TRUE(ui->Enabled(Item(P::IDC_ACTIVATE)));
    machine.Exit(*utility);
    utility.reset();
  }
}

// The number after the IDS_PROF text (letter case aside, however long that
// text is), capped so that one more never overflows.
TEST(DefaultProfileName, FollowsTheLargestNumberAfterThePrefix) {
  struct Case {
    const char* prefix;
    std::vector<std::string> names;
    const char* expected;
  };
  const Case cases[] = {
      {"PROF", {}, "PROF1"},
      {"PROF", {"PROF7", "prof12", "Home"}, "PROF13"},
      {"Profile", {"PROFILE3", "profile10"}, "Profile11"},
      {"PROF", {"PROFx", "PROF2a", "PRO9"}, "PROF1"},
      {"PROF", {"PROF99999999999999999999"}, "PROF1000000"},
      {" PROF ", {}, "PROF 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(profile_rules::DefaultProfileName(c.prefix, c.names), c.expected);
  }
}

TEST_F(ProfilePageTest, TheDefaultNameAndNumberComeFromTheList) {
  ASSERT_NO_FATAL_FAILURE(Start({Open("PROF7", "HomeNet", 4), Open("prof12", "Office", 9)}));
  EXPECT_EQ(page->GetDefaultProfileName(), "PROF13");
  EXPECT_EQ(page->GetDefaultProfileID(), "10");
}

// Commands act on the selected row, or on the only row when none is
// selected; otherwise they say so and do nothing.
TEST_F(ProfilePageTest, CommandsNeedASelectedRowUnlessThereIsOnlyOne) {
  ASSERT_NO_FATAL_FAILURE(Start({Open("Home", "HomeNet", 1), Open("Work", "Office", 2)}));
  const plat::Hwnd hwnd = window->GetHwnd();
  ClearSelection();
  for (int id : {P::IDC_EDIT, P::IDC_DELETE, P::IDC_ACTIVATE, P::IDC_EXPORT}) {
    SCOPED_TRACE(id);
    messages.clear();
    AnswerMessages();
    Click(id);
    EXPECT_TRUE(ui->AllAnswered());
    EXPECT_EQ(messages, std::vector<std::string>{g_Language.IDS_NOSELECTEDITEM});
  }
  EXPECT_TRUE(machine.Received(hwnd, MSG_SHOW_PROFILEEDITOR).empty());
  EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Home", "Work"}));

  ChooseRow(1);
  Click(P::IDC_DELETE);
  EXPECT_EQ(StoredNames(), std::vector<std::string>{"Home"});
  ClearSelection();
  Click(P::IDC_EDIT);
  const auto edits = machine.Received(hwnd, MSG_SHOW_PROFILEEDITOR);
  ASSERT_FALSE(edits.empty());
  EXPECT_EQ(edits.back().wParam, 5u);
  EXPECT_EQ(edits.back().lParam, 0);
}

// Add opens the editor for a new profile, Edit on the row's profile, unless
// a newer system's WLAN service is not there to take the profiles.
TEST_F(ProfilePageTest, AddAndEditHandOverToTheEditor) {
  struct Case {
    int os;
    bool wlanService;
    bool edits;
  };
  const Case cases[] = {{8, false, true}, {10, true, true}, {10, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.os) + (c.wlanService ? " with" : " without") + " the service");
    Machine m;
    m.os = c.os;
    m.wlanService = c.wlanService;
    ASSERT_NO_FATAL_FAILURE(Start({Open("Home", "HomeNet", 1), Open("Work", "Office", 2)}, "", m));
    const plat::Hwnd hwnd = window->GetHwnd();
    Click(P::IDC_ADD);
    auto shown = machine.Received(hwnd, MSG_SHOW_PROFILEEDITOR);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].wParam, 4u);
    EXPECT_EQ(window->LowerView(), 4);

    ChooseRow(1);
    Click(P::IDC_EDIT);
    shown = machine.Received(hwnd, MSG_SHOW_PROFILEEDITOR);
    ASSERT_EQ(shown.size(), c.edits ? 2u : 1u);
    if (c.edits) {
      EXPECT_EQ(shown[1].wParam, 5u);
      EXPECT_EQ(shown[1].lParam, 1);
    }
    machine.Exit(*utility);
    utility.reset();
  }
}

}  // namespace
