// The site survey page in the whole program on the simulated machine: the
// agent opens the window with the page, the page scans through the
// substitute library, lists and sorts the networks in range, marks the one
// the adapter is connected to and connects to the one the user chooses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/language_table.h"
#include "driver/records/advance.h"
#include "tests/ui/survey/site_survey_fixture.h"
#include "ui/profiles/page_auth_encry_dlg.h"
#include "ui/survey/ap_detail_info_dlg.h"
#include "ui/survey/hidden_ssid_dlg.h"
#include "ui/survey/page_general_dlg.h"
#include "ui/survey/scan_complete.h"
#include "ui/window/window_messages.h"

namespace {

using qe::test::kMachine;
using qe::test::kNetworks;
using qe::test::SiteSurveyTest;
using P = CPageSiteSurveyDlg;
using Q = CQeUI2008Dlg;

TEST_F(SiteSurveyTest, ListsEveryNetworkWithItsImagesAndSignal) {
  ASSERT_NO_FATAL_FAILURE(Start(std::string(kMachine) + kNetworks));
  FirstScan();
  struct Case {
    const char* ssid;
    const char* channel;
    // Connected, network type, a, b, g, n, security.
    std::vector<int> images;
    const char* signal;
  };
  const Case cases[] = {
      {"Open-B", "1", {-1, 1, -1, 3, -1, -1, -1}, "75%"},
      {"G-Only", "6", {-1, 1, -1, -1, 4, -1, -1}, "58%"},
      {"Mixed-BGN", "11", {-1, 1, -1, 3, 4, 9, 5}, "50%"},
      {"Five-GHz", "36", {-1, 1, 2, -1, -1, 9, -1}, "41%"},
      {"WPS-Home", "3", {-1, 1, -1, 3, 4, -1, 8}, "66%"},
      {"WAPI-Branch", "4", {-1, 1, -1, 3, 4, -1, 10}, "33%"},
      {"AdHoc-Printer", "2", {-1, 0, -1, 3, 4, -1, 5}, "25%"},
      {"", "5", {-1, 1, -1, 3, 4, -1, -1}, "83%"},
      // A network may be called as the placeholder row is: it is listed
      // as any other.
      {"ScanWait", "9", {-1, 1, -1, 3, 4, -1, -1}, "58%"},
      // A 32-byte SSID has no terminator: its bytes are shown, no more.
      {"Exactly-32-Bytes-Network-Name-AB", "7", {-1, 1, -1, 3, 4, -1, 5}, "55%"},
      {"far-away", "8", {-1, 1, -1, 3, 4, -1, -1}, "0%"},
  };
  ASSERT_EQ(ui->RowCount(list), static_cast<int>(std::size(cases)));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ssid);
    const int row = RowOf(c.ssid);
    ASSERT_GE(row, 0);
    EXPECT_EQ(ui->Cell(list, row, 3), c.channel);
    EXPECT_EQ(Images(row), c.images);
    EXPECT_EQ(ui->Cell(list, row, 9), c.signal);
    EXPECT_EQ(Ask(row, 10).signalPercent, std::stoi(c.signal));
  }

  // With "Show dBm" the signal is in dBm; one beyond -100 shows as -100.
  machine.ClearDebugLines();
  ui->SetChecked(Control(P::IDC_SHOW_DBM), true);
  EXPECT_TRUE(page->ShowDbm());
  EXPECT_EQ(ui->Cell(list, RowOf("Open-B"), 9), "-50 dBm");
  EXPECT_EQ(ui->Cell(list, RowOf("far-away"), 9), "-100 dBm");
  EXPECT_TRUE(machine.HasDebugLine("[QeUI] wParam: PAGE_LINK_STATUS\n"));
  EXPECT_TRUE(machine.HasDebugLine("[QeUI] lParam: ON_DBM_CHECK\n"));
}

TEST_F(SiteSurveyTest, ConnectJoinsAnOpenNetworkByItsBssidAndMarksItsRow) {
  ASSERT_NO_FATAL_FAILURE(Start(std::string(kMachine) + kNetworks));
  FirstScan();
  ASSERT_NO_FATAL_FAILURE(Select("Open-B"));
  ASSERT_TRUE(ui->Enabled(Control(P::IDC_CONNECT)));
  // The PEAP setting view is closed first.
  plat::SendMessage(window->GetHwnd(), MSG_SHOW_PEAPSETTING, 8, 0);
  ASSERT_EQ(window->LowerView(), 7);
  machine.ClearDebugLines();
  ui->Click(Control(P::IDC_CONNECT));
  EXPECT_TRUE(InOrder({"[QeUI] Msg:MSG_SHOW_PEAPSETTING wParam: 0, lParam: 0\n",
                       "[QeUI] --> CPageSiteSurveyDlg::LoadProfile\n",
                       "[QeUI] call QEWL_ResetToDefaultConnecctionSetting()\n",
                       "[QeUI] SendMessage to insert profile type action!\n",
                       "[QeUI] call InsertAction()\n"}));
  machine.AdvanceBy(6000);
  const WLAN_STATUS link = machine.LinkStatus();
  EXPECT_EQ(link.status, 3u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(link.ssid), link.ssidLength), "Open-B");
  const WLANPROFILE& record = *g_pHideDlg->m_pActionProfile;
  EXPECT_EQ(record.bBssid, 1);
  EXPECT_EQ(record.enumAuthenMode, 0);
  EXPECT_EQ(record.enumEncryStatus, 1);
  EXPECT_EQ(record.lRtsThre, 2347);
  EXPECT_EQ(record.lFragThre, 2346);
  EXPECT_EQ(Ask(RowOf("Open-B"), 0).image, 6);
}

TEST_F(SiteSurveyTest, TheRadiosSortBySsidChannelOrSignal) {
  ASSERT_NO_FATAL_FAILURE(Start(std::string(kMachine) + kNetworks));
  FirstScan();
  const std::string longName = "Exactly-32-Bytes-Network-Name-AB";
  struct Case {
    int radio;
    std::vector<std::string> order;
  };
  const Case cases[] = {
      {P::IDC_SORT_CHANNEL,
       {"Open-B", "AdHoc-Printer", "WPS-Home", "WAPI-Branch", "", "G-Only", longName, "far-away",
        "ScanWait", "Mixed-BGN", "Five-GHz"}},
      // Strongest first; G-Only and ScanWait have the same signal and keep
      // their order in the library's list.
      {P::IDC_SORT_SIGNAL,
       {"", "Open-B", "WPS-Home", "G-Only", "ScanWait", longName, "Mixed-BGN", "Five-GHz",
        "WAPI-Branch", "AdHoc-Printer", "far-away"}},
      // Without regard to case.
      {P::IDC_SORT_SSID,
       {"", "AdHoc-Printer", longName, "far-away", "Five-GHz", "G-Only", "Mixed-BGN", "Open-B",
        "ScanWait", "WAPI-Branch", "WPS-Home"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.radio);
    ui->Click(Control(c.radio));
    EXPECT_TRUE(ui->Checked(Control(c.radio)));
    EXPECT_EQ(Column(1), c.order);
    // A row keeps its own network: its channel comes along.
    EXPECT_EQ(ui->Cell(list, RowOf("Five-GHz"), 3), "36");
  }
}

TEST_F(SiteSurveyTest, AHiddenNetworkIsJoinedByTheNameTypedInTheHiddenSsidView) {
  ASSERT_NO_FATAL_FAILURE(Start(std::string(kMachine) + kNetworks));
  FirstScan();
  ASSERT_NO_FATAL_FAILURE(Select(""));
  ui->Click(Control(P::IDC_CONNECT));
  ASSERT_EQ(window->LowerView(), 5);
  const plat::Hwnd view = window->View(5).GetHwnd();
  const plat::Hwnd name = plat::GetDlgItem(view, CHiddenSsidDlg::IDC_HIDDEN_SSID);
  EXPECT_EQ(ui->Text(name), "");

  // OK with nothing typed asks for the name and keeps the view.
  machine.Click(plat::GetDlgItem(view, CHiddenSsidDlg::IDC_OK));
  const plat::Hwnd box = machine.FindWindow("QeUI");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(machine.Text(machine.Item(box, 1032)), g_Language.IDS_HIDDEN_TEXT);
  machine.Click(machine.Item(box, IDOK));
  EXPECT_EQ(window->LowerView(), 5);

  // The name is taken without the blanks around it; the record names no BSSID.
  ui->TypeText(name, "  Hidden-Lab ");
  machine.ClearDebugLines();
  ui->Click(plat::GetDlgItem(view, CHiddenSsidDlg::IDC_OK));
  EXPECT_EQ(window->LowerView(), 0);
  EXPECT_TRUE(InOrder({"[QeUI] Msg:MSG_SHOW_HIDDENSSID wParam: 0, lParam: 1\n",
                       "[QeUI] --> CPageSiteSurveyDlg::LoadProfile\n",
                       "[QeUI] call InsertAction()\n"}));
  const WLANPROFILE& record = *g_pHideDlg->m_pActionProfile;
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(record.SSID.Ssid), record.SSID.SsidLength),
            "Hidden-Lab");
  EXPECT_EQ(record.bBssid, 0);
  machine.AdvanceBy(6000);
  const WLAN_STATUS link = machine.LinkStatus();
  EXPECT_EQ(link.status, 3u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(link.ssid), link.ssidLength), "Hidden-Lab");
}

TEST_F(SiteSurveyTest, CancellingTheHiddenSsidViewQueuesNothing) {
  ASSERT_NO_FATAL_FAILURE(Start(std::string(kMachine) + kNetworks));
  FirstScan();
  ASSERT_NO_FATAL_FAILURE(Select(""));
  ui->Click(Control(P::IDC_CONNECT));
  const plat::Hwnd view = window->View(5).GetHwnd();
  ui->TypeText(plat::GetDlgItem(view, CHiddenSsidDlg::IDC_HIDDEN_SSID), "Hidden-Lab");
  machine.ClearDebugLines();
  ui->Click(plat::GetDlgItem(view, CHiddenSsidDlg::IDC_CANCEL));
  EXPECT_EQ(window->LowerView(), 0);
  EXPECT_TRUE(machine.HasDebugLine("[QeUI] Msg:MSG_SHOW_HIDDENSSID wParam: 0, lParam: 0\n"));
  EXPECT_FALSE(machine.HasDebugLine("[QeUI] --> CPageSiteSurveyDlg::LoadProfile\n"));
  machine.AdvanceBy(6000);
  EXPECT_NE(machine.LinkStatus().status, 3u);
}

// Protected networks go to the security editor, Add To Profile to the
// profile editor, each with the cipher the page worked out.
TEST_F(SiteSurveyTest, ProtectedNetworksAndAddToProfileHandOverToTheEditors) {
  using A = CPageAuthEncryDlg;
  ASSERT_NO_FATAL_FAILURE(
      Start(std::string(kMachine) + kNetworks, "[AuthEncry]\nSupportWAPI = 1\n"));
  FirstScan();
  struct Case {
    const char* ssid;
    int button;
    int view;
    int cipher;
  };
  const Case cases[] = {
      {"WAPI-Branch", P::IDC_CONNECT, 6, A::ENCRY_SMS4},
      // WEP is announced by the privacy bit alone, in no cipher element.
      {"AdHoc-Printer", P::IDC_CONNECT, 6, A::ENCRY_AES},
      {"Mixed-BGN", P::IDC_CONNECT, 6, A::ENCRY_AES},
      {"WAPI-Branch", P::IDC_ADD_PROFILE, 4, A::ENCRY_SMS4},
      {"Mixed-BGN", P::IDC_ADD_PROFILE, 4, A::ENCRY_AES},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.ssid) + " " + std::to_string(c.button));
    ASSERT_NO_FATAL_FAILURE(Select(c.ssid));
    machine.ClearDebugLines();
    ui->Click(Control(c.button));
    EXPECT_EQ(window->LowerView(), c.view);
    EXPECT_EQ(page->Pending().cipher, c.cipher);
    EXPECT_TRUE(page->Pending().needsSecurity);
    EXPECT_FALSE(machine.HasDebugLine("[QeUI] --> CPageSiteSurveyDlg::LoadProfile\n"));
    window->ShowLowerView(0);
  }
  EXPECT_TRUE(machine.HasDebugLine("[QeUI] Msg:MSG_SHOW_PROFILEEDITOR wParam: 2, lParam: 1\n"));
}

TEST_F(SiteSurveyTest, DoubleClickingARowShowsItsDetail) {
  ASSERT_NO_FATAL_FAILURE(Start(std::string(kMachine) + kNetworks));
  FirstScan();
  ASSERT_NO_FATAL_FAILURE(Select("Open-B"));
  const plat::Rect row = plat::ListView(list).GetSubItemRect(RowOf("Open-B"), 1);
  plat::SendMessage(list, WM_LBUTTONDBLCLK, 0,
                    plat::MakeLParam(row.left + 2, (row.top + row.bottom) / 2));
  machine.RunUntilIdle();
  EXPECT_TRUE(machine.HasDebugLine("[QeUI] Msg:MSG_SHOW_WPSINFO wParam: 2, lParam: 0\n"));
  EXPECT_EQ(window->LowerView(), 1);
  // The view shows the network of the row.
  auto& detail = dynamic_cast<CAPDetailInfoDlg&>(window->View(1));
  const CResizeDlg* general = detail.TabPage(CAPDetailInfoDlg::TAB_GENERAL);
  ASSERT_NE(general, nullptr);
  EXPECT_EQ(ui->Text(general->Item(CPageGeneralDlg::IDC_SSID)), "Open-B");
}

// The library ends a scan on a thread of its own; the window and its page
// may be gone by then. The callback only raises the flags.
TEST_F(SiteSurveyTest, AScanEndingAfterTheWindowClosedOnlyRaisesTheFlags) {
  std::string scenario = std::string(kMachine) + kNetworks;
  scenario.replace(scenario.find("time_ms = 2500"), 14, "time_ms = 20000");
  ASSERT_NO_FATAL_FAILURE(Start(scenario));
  machine.AdvanceBy(2500);
  ASSERT_TRUE(machine.HasDebugLine("[QeUI] call QEWL_SiteSurveyScan() for NOT ZeroConfig\n"));
  plat::SendMessage(window->GetHwnd(), WM_CLOSE, 0, 0);
  machine.AdvanceBy(5000);
  ASSERT_EQ(g_pHideDlg->m_pQeUI, nullptr);
  EXPECT_FALSE(G_bSurveyComplete);
  machine.AdvanceBy(20000);
  EXPECT_TRUE(G_bSurveyComplete);
  EXPECT_TRUE(G_bScanComplete);
  EXPECT_TRUE(machine.HasDebugLine("Set m_bSurveyComplete and G_bScanComplete as TRUE\n"));
}

// Connect shown enabled, then the radio goes off before the page's next
// tick: Connect finds itself disabled and goes no further.
TEST_F(SiteSurveyTest, ConnectStopsWhenUpdatingTheButtonsDisablesIt) {
  ASSERT_NO_FATAL_FAILURE(Start(std::string(kMachine) + kNetworks));
  FirstScan();
  ASSERT_NO_FATAL_FAILURE(Select("Open-B"));
  ASSERT_TRUE(ui->Enabled(Control(P::IDC_CONNECT)));
  ui->Click(window->ButtonOf(Q::BTN_RADIO));
  ASSERT_FALSE(window->RadioState());
  ASSERT_TRUE(ui->Enabled(Control(P::IDC_CONNECT)));
  machine.ClearDebugLines();
  ui->Click(Control(P::IDC_CONNECT));
  EXPECT_FALSE(ui->Enabled(Control(P::IDC_CONNECT)));
  EXPECT_FALSE(machine.HasDebugLine("[QeUI] --> CPageSiteSurveyDlg::LoadProfile\n"));
  EXPECT_FALSE(machine.HasDebugLine("[QeUI] call InsertAction()\n"));
}

TEST_F(SiteSurveyTest, RadioOffEmptiesTheListAndRadioOnShowsTheScanWaitRow) {
  ASSERT_NO_FATAL_FAILURE(Start(std::string(kMachine) + kNetworks));
  FirstScan();
  const plat::Hwnd radio = window->ButtonOf(Q::BTN_RADIO);
  ui->Click(radio);
  machine.AdvanceBy(2000);
  EXPECT_EQ(ui->RowCount(list), 0);
  for (int id : {P::IDC_RESCAN, P::IDC_SORT_SSID, P::IDC_SHOW_DBM, P::IDC_CONNECT}) {
    EXPECT_FALSE(ui->Enabled(Control(id))) << id;
  }

  ui->Click(radio);
  ASSERT_TRUE(window->RadioState());
  ASSERT_EQ(ui->RowCount(list), 1);
  EXPECT_EQ(ui->Cell(list, 0, 1), g_Language.IDS_SITESUR_SCAN_WAIT);
  for (int column : {0, 2, 3, 4, 5, 6, 7, 8, 9, 10}) {
    const ui::ListCell cell = Ask(0, column);
    EXPECT_EQ(cell.text, "") << column;
    EXPECT_EQ(cell.image, -1) << column;
    EXPECT_EQ(cell.signalPercent, -1) << column;
  }
  machine.AdvanceBy(2000);
  ui->Click(Control(P::IDC_RESCAN));
  machine.AdvanceBy(6000);
  EXPECT_EQ(ui->RowCount(list), 11);
}

// Connected to a network the list no longer has (the wireless mode changed
// to one whose scans cannot hear it): the seventh tick scans again.
TEST_F(SiteSurveyTest, TheSeventhTickWithoutTheConnectedNetworkScansAgain) {
  ASSERT_NO_FATAL_FAILURE(Start(std::string(kMachine) + kNetworks));
  FirstScan();
  ASSERT_NO_FATAL_FAILURE(Select("Five-GHz"));
  ui->Click(Control(P::IDC_CONNECT));
  machine.AdvanceBy(6000);
  ASSERT_EQ(machine.LinkStatus().status, 3u);
  ASSERT_EQ(Ask(RowOf("Five-GHz"), 0).image, 6);

  ADVANCE_OID bOnly{};
  bOnly.QNphyMode = 1;
  bOnly.nBGProtection = -1;
  bOnly.CountryRegIndex11BG = -1;
  bOnly.CountryRegIndex11A = -1;
  ASSERT_EQ(machine.Entry<std::int32_t (*)(ADVANCE_OID)>("QEWL_SetAdvanceSetting")(bOnly), 1);
  ui->Click(Control(P::IDC_RESCAN));
  for (int tick = 0; tick < 3 && RowOf("Five-GHz") >= 0; ++tick) machine.AdvanceBy(2000);
  ASSERT_LT(RowOf("Five-GHz"), 0);
  ASSERT_EQ(machine.LinkStatus().status, 3u);

  // The tick that rebuilt the rows was the first.
  const char* rescan = "[QeUI] call QEWL_SiteSurveyScan() for NOT ZeroConfig\n";
  machine.ClearDebugLines();
  machine.AdvanceBy(5 * 2000);
  EXPECT_EQ(machine.CountDebugLines(rescan), 0u);
  machine.AdvanceBy(2000);
  EXPECT_EQ(machine.CountDebugLines(rescan), 1u);
}

// What other pages ask of the site survey through the window: the Advanced
// page presses Rescan, the WMM page has the page scan again 5 s later.
TEST_F(SiteSurveyTest, OtherPagesHaveThePageScanNowOrFiveSecondsLater) {
  ASSERT_NO_FATAL_FAILURE(Start(std::string(kMachine) + kNetworks));
  FirstScan();
  const char* scan = "[QeUI] call QEWL_SiteSurveyScan() for NOT ZeroConfig\n";
  const char* startTick = "[QeUI] CPageSiteSurveyDlg::OnTimer() - TIMER_CONNECT_STATUS\n";
  machine.ClearDebugLines();
  plat::SendMessage(window->GetHwnd(), DLG_MSG_EXCHANGE, PAGE_ADVANCE_DLG, 0);
  machine.RunUntilIdle();
  EXPECT_EQ(machine.CountDebugLines(scan), 1u);
  EXPECT_FALSE(ui->Enabled(Control(P::IDC_RESCAN)));

  machine.AdvanceBy(6000);
  machine.ClearDebugLines();
  plat::SendMessage(window->GetHwnd(), DLG_MSG_EXCHANGE, PAGE_WMM_DLG, 0);
  machine.AdvanceBy(4999);
  EXPECT_FALSE(machine.HasDebugLine(startTick));
  machine.AdvanceBy(1);
  EXPECT_TRUE(InOrder({startTick, scan}));
}

}  // namespace
