// The whole program on the simulated machine while a connection
// authenticates: the status view lists the library's progress, a rejected
// identity is asked for again and the credential prompt takes a new
// password, each as the user sees and answers it.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "agent/agent_globals.h"
#include "agent/agent_messages.h"
#include "agent/hide_dlg.h"
#include "agent/status_lines.h"
#include "app/debug_log.h"
#include "app/message_box_dlg.h"
#include "driver/profile_values.h"
#include "platform/headless/ui_driver.h"
#include "tests/support/app_machine.h"
#include "tests/support/profiles.h"
#include "ui/profiles/authen_status_dlg.h"
#include "ui/profiles/invalid_id_pw.h"
#include "ui/profiles/peap_setting_dlg.h"
#include "ui/radio/page_advance_dlg.h"
#include "ui/window/qeui_dlg.h"

namespace {

using qe::test::AppMachine;
using Q = CQeUI2008Dlg;

// An older system (the status view shows there) with the office's 5 GHz network.
constexpr const char* kOlderOffice = R"(
[machine]
os = 9
admin = yes

[adapter]
name = Card

[network]
bssid = 0A:1A:2B:00:00:02
ssid = Qentra-Office-5G
channel = 36
rssi = -60
security = wpa2-enterprise

[account]
identity = jsmith
password = "Summer-2026"
methods = peap

[account]
identity = visitor
password = "expired-1"
password_expired = yes
)";

class AuthPromptsTest : public ::testing::Test {
 protected:
  // The default world (a newer system) or the same world on an older one.
  void Start(const WLANPROFILE& profile, const std::string& scenario = "",
             const std::string& sequence = "0,1,9") {
    if (!scenario.empty()) machine.LoadScenario(scenario);
    machine.WriteSettings("[Settings]\nDebugMode=1\n[UI Button]\nButton Sequence = " + sequence +
                          "\n");
    machine.StoreProfile(profile, true);
    utility = machine.Start();
    machine.RunStartUp();
    ASSERT_NE(g_pHideDlg, nullptr);
    window = dynamic_cast<Q*>(g_pHideDlg->m_pQeUI.get());
    ASSERT_NE(window, nullptr);
  }

  void TearDown() override {
    machine.SetModalIdleHook({});
    if (utility && !utility->Exited()) machine.Exit(*utility);
  }

  // The next program message dialog is read and closed with OK, on the program's thread.
  void AnswerMessage() {
    ui->WhenShown("QeUI", [this] {
      const plat::Hwnd box = plat::FindWindowByTitle("QeUI");
      messages.push_back(plat::GetWindowText(plat::GetDlgItem(box, CMessageBoxDlg::IDC_MESSAGE)));
      plat::PostMessage(box, WM_COMMAND, plat::MakeWParam(IDOK, BN_CLICKED),
                        reinterpret_cast<plat::LParam>(plat::GetDlgItem(box, IDOK)));
    });
  }

  plat::Hwnd Item(int view, int id) const { return window->View(view).Item(id); }
  std::string ActionPassword() const {
    const WLANPROFILE& p = *g_pHideDlg->m_pActionProfile;
    return std::string(BoundedText(p.chPassword, sizeof p.chPassword));
  }

  AppMachine machine;
  std::unique_ptr<plat::UiDriver> ui = headless::MakeUiDriver(machine);
  std::optional<headless::Process> utility;
  Q* window = nullptr;
  std::vector<std::string> messages;
};

TEST_F(AuthPromptsTest, ARejectedPasswordIsAskedForAgainAndTheNewOneConnectsAndStays) {
  using P = CInvalidIDPW;
  Start(qe::test::PeapProfile("Office 5G", "Qentra-Office-5G", "jsmith", "Winter-2025"));
  ASSERT_TRUE(machine.AdvanceUntil([&] { return window->LowerView() == 10; }, 30000));
  EXPECT_EQ(ui->Text(Item(10, P::IDC_MESSAGE)), g_Language.IDS_INVALID_IDPW);
  // PEAP asks for identity and password, not for a domain; the entries start empty.
  EXPECT_TRUE(ui->Visible(Item(10, P::IDC_PASSWORD)));
  EXPECT_FALSE(ui->Visible(Item(10, P::IDC_DOMAIN)));
  EXPECT_EQ(ui->Text(Item(10, P::IDC_IDENTITY)), "");

  // Without a password nothing is sent.
  AnswerMessage();
  ui->TypeText(Item(10, P::IDC_IDENTITY), "jsmith");
  ui->Click(Item(10, P::IDC_OK));
  EXPECT_EQ(messages, std::vector<std::string>{"Must input Password"});
  EXPECT_EQ(window->LowerView(), 10);

  machine.ClearCallLog();
  ui->TypeText(Item(10, P::IDC_PASSWORD), "Summer-2026");
  ui->Click(Item(10, P::IDC_OK));
  EXPECT_EQ(machine.CountCalls("QEWL_WriteIDnPasswd"), 1u);
  EXPECT_EQ(machine.CountCalls("QEWL_SetWLANProfile"), 1u);
  EXPECT_TRUE(G_bAllowAutoConnect);
  // A newer system shows no status view: the lower frame returns to the link status.
  EXPECT_EQ(window->LowerView(), 0);
  // The profile the agent retries and resumes with has the new password too.
  EXPECT_EQ(ActionPassword(), "Summer-2026");
  ASSERT_TRUE(machine.AdvanceUntil([&] { return machine.LinkStatus().status == 3u; }, 30000));
}

TEST_F(AuthPromptsTest, EntriesTakeAtMost127Characters) {
  Start(qe::test::OpenProfile("Home", "HomeNet"));
  const std::string longText(200, 'x');
  const struct {
    int view;
    int id;
  } entries[] = {
      {10, CInvalidIDPW::IDC_IDENTITY}, {10, CInvalidIDPW::IDC_PASSWORD},
      {10, CInvalidIDPW::IDC_DOMAIN},   {7, CPeapSettingDlg::IDC_IDENTITY},
      {7, CPeapSettingDlg::IDC_PASSWORD},
  };
  for (const auto& entry : entries) {
    window->ShowLowerView(entry.view);
    const plat::Hwnd edit = Item(entry.view, entry.id);
    plat::ShowWindow(edit, SW_SHOW);
    ui->TypeText(edit, longText);
    EXPECT_EQ(ui->Text(edit).size(), 127u) << entry.view << " " << entry.id;
  }
}

// The library describes the adapter in up to 255 characters; both views show all of them.
TEST_F(AuthPromptsTest, BothViewsShowTheWholeAdapterDescription) {
  const std::string description = "Qentra 802.11n Wireless LAN Card " + std::string(180, 'd') + "!";
  Start(qe::test::OpenProfile("Home", "HomeNet"),
        std::string(kOlderOffice).replace(std::string(kOlderOffice).find("name = Card"), 11,
                                          "name = Card\ndriver_desc = " + description));
  window->InvalidIdPrompt()->SetReason(1);
  machine.Post(window->GetHwnd(), MSG_SHOW_INVALIDIDPW, 8, 0);
  machine.RunUntilIdle();
  ASSERT_EQ(window->LowerView(), 10);
  EXPECT_EQ(ui->Text(Item(10, CInvalidIDPW::IDC_CARDNAME)), description);
  machine.Post(window->GetHwnd(), MSG_SHOW_AUTHSTATUS, 9, 0);
  machine.AdvanceBy(100);
  EXPECT_EQ(ui->Text(Item(8, CAuthenStatusDlg::IDC_CARD)),
            g_Language.IDS_STATIC_CARDNAME + " " + description);
}

TEST_F(AuthPromptsTest, TheStatusViewListsTheLinesInOrderUntilTheirOk) {
  using P = CInvalidIDPW;
  using S = CAuthenStatusDlg;
  Start(qe::test::PeapProfile("Office 5G", "Qentra-Office-5G", "jsmith", "Winter-2025"),
        kOlderOffice, "0,1,2,9");
  ASSERT_TRUE(machine.AdvanceUntil([&] { return window->LowerView() == 10; }, 30000));
  ASSERT_NE(window->AdvancePage(), nullptr);
  ui->Click(window->ButtonOf(Q::BTN_ADVANCE));
  ui->SetChecked(window->AdvancePage()->Item(CPageAdvanceDlg::IDC_SHOW_AUTH_STATUS), true);
  ASSERT_TRUE(ui->Checked(window->AdvancePage()->Item(CPageAdvanceDlg::IDC_SHOW_AUTH_STATUS)));
  const plat::Hwnd list = Item(8, S::IDC_STATUS_LIST);
  const int before = ui->RowCount(list);

  ui->TypeText(Item(10, P::IDC_IDENTITY), "jsmith");
  ui->TypeText(Item(10, P::IDC_PASSWORD), "Summer-2026");
  ui->Click(Item(10, P::IDC_OK));
  EXPECT_EQ(window->LowerView(), 8);
  // The card label names the adapter; the view follows the library while it is shown.
  machine.AdvanceBy(100);
  EXPECT_TRUE(ui->Text(Item(8, S::IDC_CARD)).starts_with(g_Language.IDS_STATIC_CARDNAME + " "));

  // Each line arrives once, in the order written, with its time; "OK" closes the view
  // and is not listed, the lines stay.
  ASSERT_TRUE(machine.AdvanceUntil([&] { return window->LowerView() == 0; }, 60000));
  const int rows = ui->RowCount(list);
  ASSERT_GT(rows, before);
  std::vector<std::string> shown;
  for (int row = before; row < rows; ++row) {
    const std::string time = ui->Cell(list, row, 0);
    EXPECT_EQ(time.size(), 13u) << time;
    EXPECT_EQ(time.substr(2, 1) + time.substr(5, 1) + time.substr(8, 1), "::.") << time;
    shown.push_back(ui->Cell(list, row, 1));
  }
  // The run goes on in the store after the rejected run's lines.
  std::vector<std::string> written;
  for (int slot = before; slot < rows; ++slot) written.push_back(g_AuthStatusLines.Line(slot));
  EXPECT_EQ(shown, written);
  EXPECT_EQ(g_AuthStatusLines.Line(static_cast<std::size_t>(rows)), "OK");
  EXPECT_EQ(g_AuthStatusLines.WriterIndex(), 0u);
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "OK"), 0);
  EXPECT_EQ(machine.LinkStatus().status, 3u);
}

TEST_F(AuthPromptsTest, ManyLinesWrapTheStoreAndTheListKeepsTheNewest) {
  using S = CAuthenStatusDlg;
  Start(qe::test::OpenProfile("Home", "HomeNet"));
  const plat::Hwnd list = Item(8, S::IDC_STATUS_LIST);
  const int before = ui->RowCount(list);
  const std::int64_t start = machine.Now();
  // Writers run ahead of the view by less than the store holds; the view copies each line
  // when its notification comes, without pausing the window's thread.
  constexpr int kBatch = 150;
  constexpr int kLines = 7 * kBatch;
  constexpr int kEmpty = kLines - 5;  // an empty line is listed as such
  for (int line = 0; line < kLines; line += kBatch) {
    for (int i = line; i < line + kBatch; ++i) {
      ASSERT_TRUE(g_AuthStatusLines.Add(i == kEmpty ? "" : "line " + std::to_string(i)));
    }
    machine.RunUntilIdle();
  }
  EXPECT_EQ(machine.Now(), start);
  machine.Post(window->View(8).GetHwnd(), WM_AUTH_STATUS_LINE, AuthStatusLines::kLines, 0);
  machine.RunUntilIdle();

  const int total = before + kLines;
  const int rows = ui->RowCount(list);
  ASSERT_EQ(rows, std::min(total, static_cast<int>(S::kMaxRows)));
  const int first = total - rows;  // the number of the oldest line kept, counted from 0
  for (int row = 0; row < rows; ++row) {
    const int line = first + row - before;
    if (line < 0) continue;
    const std::string expected = line == kEmpty ? "NULL STRING" : "line " + std::to_string(line);
    ASSERT_EQ(ui->Cell(list, row, 1), expected) << row;
  }
}

// The view gets its own copy of every line: writers that run ahead of it by more than the store
// holds, or start a new run after an "OK" it has not yet seen, lose no line and keep their place.
TEST_F(AuthPromptsTest, WritersFarAheadOfTheViewLoseNoLine) {
  using S = CAuthenStatusDlg;
  Start(qe::test::OpenProfile("Home", "HomeNet"));
  const plat::Hwnd list = Item(8, S::IDC_STATUS_LIST);
  const int before = ui->RowCount(list);
  constexpr int kLines = 450;
  for (int i = 0; i < kLines; ++i) ASSERT_TRUE(g_AuthStatusLines.Add("line " + std::to_string(i)));
  ASSERT_TRUE(g_AuthStatusLines.Finish("OK"));
  ASSERT_TRUE(g_AuthStatusLines.Add("next run 0"));
  ASSERT_TRUE(g_AuthStatusLines.Add("next run 1"));
  machine.RunUntilIdle();

  std::vector<std::string> shown;
  for (int row = before; row < ui->RowCount(list); ++row) shown.push_back(ui->Cell(list, row, 1));
  std::vector<std::string> written;
  for (int i = 0; i < kLines; ++i) written.push_back("line " + std::to_string(i));
  written.push_back("next run 0");
  written.push_back("next run 1");
  EXPECT_EQ(shown, written);
  EXPECT_EQ(g_AuthStatusLines.WriterIndex(), 2u);
  EXPECT_EQ(g_AuthStatusLines.Line(0), "next run 0");
}

TEST_F(AuthPromptsTest, AnExpiredPasswordIsReplacedThroughTheCredentialPromptOrKept) {
  using C = CPeapSettingDlg;
  for (const bool answer : {true, false}) {
    SCOPED_TRACE(answer ? "answered" : "cancelled");
    Start(qe::test::PeapProfile("Visitor", "Qentra-Office-5G", "visitor", "expired-1"),
          kOlderOffice);
    // The prompt runs modally while the library waits; it is answered on the program's
    // thread, as a user types and presses a button there.
    std::vector<std::string> seen;
    bool done = false;
    machine.SetModalIdleHook([&] {
      const plat::Hwnd prompt = window->View(7).GetHwnd();
      if (done || !plat::IsWindowVisible(prompt)) return false;
      done = true;
      for (int id : {C::IDC_DESCRIPTION, C::IDC_IDENTITY_LABEL, C::IDC_IDENTITY}) {
        seen.push_back(plat::GetWindowText(plat::GetDlgItem(prompt, id)));
      }
      seen.push_back(plat::IsWindowEnabled(plat::GetDlgItem(prompt, C::IDC_IDENTITY)) ? "enabled"
                                                                                      : "fixed");
      plat::SetWindowText(plat::GetDlgItem(prompt, C::IDC_PASSWORD), "Spring-2027");
      const int button = answer ? C::IDC_OK : C::IDC_CANCEL;
      plat::PostMessage(prompt, WM_COMMAND, plat::MakeWParam(button, BN_CLICKED),
                        reinterpret_cast<plat::LParam>(plat::GetDlgItem(prompt, button)));
      return true;
    });
    machine.ClearCallLog();
    ASSERT_TRUE(machine.AdvanceUntil([&] { return done; }, 30000));
    machine.AdvanceBy(1000);
    machine.SetModalIdleHook({});
    // A PEAP profile is asked with the PEAP wording, its identity open to change.
    EXPECT_EQ(seen, (std::vector<std::string>{"Description : Peap Setting - One Time Password",
                                              "Tunnel Identity", "visitor", "enabled"}));
    // Cancelled, the library hears no new password and the server rejects the old one.
    EXPECT_EQ(window->LowerView(), answer ? 0 : 10);
    EXPECT_FALSE(plat::IsWindowVisible(window->View(7).GetHwnd()));
    EXPECT_EQ(machine.CountCalls("QEWL_WriteIDnPasswd"), answer ? 2u : 0u);
    EXPECT_EQ(ActionPassword(), answer ? "Spring-2027" : "expired-1");
    EXPECT_EQ(G_bAllowAutoConnect, answer);
    if (answer) {
      EXPECT_TRUE(machine.AdvanceUntil([&] { return machine.LinkStatus().status == 3u; }, 30000));
    }
    machine.Exit(*utility);
  }
}

TEST_F(AuthPromptsTest, TheInvalidIdentityPromptAsksWhatTheMethodNeeds) {
  using P = CInvalidIDPW;
  struct Case {
    int reason;
    std::int32_t method;
    const std::string& message;
    bool password;
    bool domain;
  };
  const LanguageTable& L = g_Language;
  const Case cases[] = {
      {1, kEapPeap, L.IDS_INVALID_IDPW, true, false},
      {1, kEapTls, L.IDS_INVALID_IDPW, false, false},
      {1, kEapTtls, L.IDS_INVALID_IDPW, true, false},
      {1, kEapFast, L.IDS_INVALID_IDPW, true, true},
      {1, kEapMd5, L.IDS_INVALID_IDPW, true, false},
      {1, kEapLeap, L.IDS_INVALID_IDPW, true, true},
      {0, kEapPeap, L.IDS_PEAP_TIMEOUT, false, false},
      {0, kEapTls, L.IDS_TLS_TIMEOUT, false, false},
      {0, kEapFast, L.IDS_EAP_FAST_TIMEOUT, false, false},
      {0, kEapLeap, L.IDS_LEAP_TIMEOUT, false, false},
  };
  Start(qe::test::OpenProfile("Home", "HomeNet"));
  InvalidIdPromptPort* prompt = window->InvalidIdPrompt();
  ASSERT_NE(prompt, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.reason) + " " + std::to_string(c.method));
    WLANPROFILE profile = qe::test::PeapProfile("Office 5G", "Qentra-Office-5G", "jsmith", "x");
    profile.enumAuthenProtocol = c.method;
    prompt->SetReason(c.reason);
    prompt->SetProfile(profile);
    machine.Post(window->GetHwnd(), MSG_SHOW_INVALIDIDPW, 8, 0);
    machine.RunUntilIdle();
    ASSERT_EQ(window->LowerView(), 10);
    EXPECT_EQ(ui->Text(Item(10, P::IDC_MESSAGE)), c.message);
    EXPECT_EQ(ui->Visible(Item(10, P::IDC_IDENTITY)), c.reason == 1);
    EXPECT_EQ(ui->Visible(Item(10, P::IDC_PASSWORD)), c.password);
    EXPECT_EQ(ui->Visible(Item(10, P::IDC_PASSWORD_LABEL)), c.password);
    EXPECT_EQ(ui->Visible(Item(10, P::IDC_DOMAIN)), c.domain);
    EXPECT_EQ(ui->Visible(Item(10, P::IDC_DOMAIN_LABEL)), c.domain);

    // OK without a password is enough where none is asked: after a time-out the profile
    // reconnects unchanged, TLS needs an identity only.
    machine.ClearCallLog();
    if (c.reason == 1) ui->TypeText(Item(10, P::IDC_IDENTITY), "jsmith");
    if (c.password) {
      ui->Click(Item(10, P::IDC_CANCEL));
      EXPECT_FALSE(G_bAllowAutoConnect);
      EXPECT_EQ(machine.CountCalls("QEWL_SetWLANProfile"), 0u);
    } else {
      ui->Click(Item(10, P::IDC_OK));
      EXPECT_EQ(machine.CountCalls("QEWL_WriteIDnPasswd"), c.reason == 1 ? 1u : 0u);
      EXPECT_EQ(machine.CountCalls("QEWL_SetWLANProfile"), 1u);
      EXPECT_TRUE(G_bAllowAutoConnect);
      EXPECT_EQ(prompt->Identity(), "jsmith");
    }
    EXPECT_EQ(window->LowerView(), 0);
  }
}

TEST_F(AuthPromptsTest, StatusCancelStopsTheAuthenticationAndEmptiesTheList) {
  using S = CAuthenStatusDlg;
  Start(qe::test::OpenProfile("Home", "HomeNet"));
  machine.Post(window->GetHwnd(), MSG_SHOW_AUTHSTATUS, 9, 0);
  ASSERT_TRUE(g_AuthStatusLines.Add("PEAP Authenticating ..."));
  machine.RunUntilIdle();
  ASSERT_EQ(window->LowerView(), 8);
  const plat::Hwnd list = Item(8, S::IDC_STATUS_LIST);
  ASSERT_GT(ui->RowCount(list), 0);

  machine.ClearCallLog();
  ui->Click(Item(8, S::IDC_CANCEL));
  EXPECT_EQ(window->LowerView(), 0);
  EXPECT_EQ(machine.CountCalls("QEWL_StopAuth"), 1u);
  EXPECT_EQ(machine.CountCalls("QEWL_Disassociate"), 1u);
  EXPECT_EQ(machine.CountCalls("QEWL_SetSSID"), 1u);
  EXPECT_EQ(ui->RowCount(list), 0);
  EXPECT_EQ(g_AuthStatusLines.WriterIndex(), 0u);
  // An "OK" while another view is shown leaves that view.
  window->ShowLowerView(1);
  ASSERT_TRUE(g_AuthStatusLines.Finish("OK"));
  machine.RunUntilIdle();
  EXPECT_EQ(window->LowerView(), 1);
}

}  // namespace
