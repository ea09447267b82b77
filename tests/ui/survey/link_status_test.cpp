// The link status view in the whole program on the simulated machine: what
// it shows of a link, without one and with the radio off, the transmit rate
// by adapter model, and throughput across pauses.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "agent/agent_globals.h"
#include "agent/hide_dlg.h"
#include "app/language_table.h"
#include "driver/api.h"
#include "driver/bss_repository.h"
#include "platform/controls/progress_bar.h"
#include "platform/headless/ui_driver.h"
#include "tests/support/app_machine.h"
#include "tests/ui/controls/drawn.h"
#include "tests/support/profiles.h"
#include "ui/controls/gradient_progress.h"
#include "ui/survey/link_status_dlg.h"
#include "ui/survey/page_site_survey_dlg.h"
#include "ui/window/qeui_dlg.h"
#include "ui/window/window_messages.h"

namespace {

using qe::test::AppMachine;
using L = CLinkStatusDlg;

// An 802.11n adapter and one open 802.11n network that carries 8 Mbit/s:
// 1,000,000 bytes in and 250,000 out a second.
std::string Scenario(int os, int model, bool wlanService = true) {
  return "[machine]\nos = " + std::to_string(os) + "\nadmin = yes\nwlan_service = " +
         (wlanService ? "yes" : "no") + "\n"
         "[adapter]\nname = Card\nsupports_11n = yes\nwireless_mode = 5\ndevice_model = " +
         std::to_string(model) +
         "\n"
         "[network]\nbssid = 00:1A:2B:3C:4D:01\nssid = Guest WiFi\nchannel = 6\nrssi = -50\n"
         "security = open\nht = yes\nht_short_gi = yes\ntraffic_kbps = 8000\n";
}

class LinkStatusTest : public ::testing::Test {
 protected:
  // Starts the utility with its window open; `connect` stores the network's
  // profile as the active one, so that the agent connects it.
  void Start(bool connect, int os = 10, int model = 2, bool wlanService = true) {
    machine.LoadScenario(Scenario(os, model, wlanService));
    machine.WriteSettings("[Settings]\nDebugMode=1\n[UI Button]\nButton Sequence = 0,1,3\n");
    if (connect) machine.StoreProfile(qe::test::OpenProfile("Guest", "Guest WiFi"), true);
    utility = machine.Start();
    machine.RunStartUp();
    ASSERT_NE(g_pHideDlg, nullptr);
    window = dynamic_cast<CQeUI2008Dlg*>(g_pHideDlg->m_pQeUI.get());
    ASSERT_NE(window, nullptr);
  }

  void TearDown() override {
    if (utility && !utility->Exited()) machine.Exit(*utility);
  }

  plat::Hwnd Item(int id) const { return plat::GetDlgItem(window->View(0).GetHwnd(), id); }
  std::string Text(int id) const { return ui->Text(Item(id)); }
  std::string Caption(int bar) const {
    return plat::ControlObject<CGradientProgressCtrl>(Item(bar))->Caption();
  }
  int Position(int bar) const { return plat::ProgressBar(Item(bar)).GetPos(); }

  // The transmit figures of the throughput passes logged since the last
  // clearing of the log.
  std::vector<std::string> TransmitFigures() const {
    std::vector<std::string> figures;
    for (const std::string& line : machine.DebugLines()) {
      if (line.starts_with("[QeUI] Tx is ")) figures.push_back(line.substr(13));
    }
    return figures;
  }

  // Another view takes the lower frame, and view 0 comes back.
  void HideView() {
    plat::SendMessage(window->GetHwnd(), MSG_SHOW_HIDDENSSID, 2, 0);
    ASSERT_FALSE(ui->Visible(window->View(0).GetHwnd()));
  }
  void ShowView() {
    plat::SendMessage(window->GetHwnd(), MSG_SHOW_HIDDENSSID, 0, 1);
    ASSERT_TRUE(ui->Visible(window->View(0).GetHwnd()));
  }

  AppMachine machine;
  std::unique_ptr<plat::UiDriver> ui = headless::MakeUiDriver(machine);
  std::optional<headless::Process> utility;
  CQeUI2008Dlg* window = nullptr;
};

TEST_F(LinkStatusTest, AConnectedLinkShowsItsNetworkAddressesRatesAndSignal) {
  ASSERT_NO_FATAL_FAILURE(Start(true));
  machine.AdvanceBy(30000);
  const WLAN_STATUS status = machine.LinkStatus();
  ASSERT_EQ(status.status, 3u);

  const std::pair<int, std::string> texts[] = {
      // The access point's address is known: the SSID is cut to 3.
      {L::IDC_STATUS, "Gue.. <--> 00-1A-2B-3C-4D-01 "},
      {L::IDC_STATUS_AP, "[192.168.42.1]"},
      {L::IDC_EXTRA_INFO, g_Language.IDS_GENERAL_LINK_UP + " [" + g_Language.IDS_PROF_TX_POWER +
                              ":100%]"},
      // The site survey has put the network into the repository.
      {L::IDC_CHANNEL, "6 <--> 2437 MHz; " + g_Language.IDS_LINKSTATUS_CENTRAL_CHANNEL + " : 6"},
      {L::IDC_AUTHEN, "Open"},
      {L::IDC_ENCRY, "NONE"},
      {L::IDC_NETWORK_TYPE, g_Language.IDS_INFRA},
      {L::IDC_IP_ADDR, "192.168.42.101"},
      {L::IDC_SUB_MASK, "255.255.255.0"},
      {L::IDC_DEF_GATEWAY, "192.168.42.1"},
      {L::IDC_RX_RATE, "144.4 Mbps"},
      {L::IDC_TX_THROUGHPUT, "2.000 Mbps"},
      {L::IDC_RX_THROUGHPUT, "8.000 Mbps"},
      {L::IDC_HT_SNR0, std::to_string(status.snr0)},
      {L::IDC_HT_SNR1, std::to_string(status.snr1)},
  };
  for (const auto& [id, text] : texts) {
    SCOPED_TRACE(id);
    EXPECT_EQ(Text(id), text);
  }
  // Two receive chains: the third bar stays away. Signal strong, bars green.
  EXPECT_TRUE(ui->Visible(Item(L::IDC_STRENGTH2)));
  EXPECT_FALSE(ui->Visible(Item(L::IDC_STRENGTH3)));
  EXPECT_TRUE(ui->Visible(Item(L::IDC_HT_MCS)));
  EXPECT_FALSE(ui->Visible(Item(L::IDC_HT_STBC)));
  EXPECT_EQ(Position(L::IDC_STRENGTH), static_cast<int>(status.signal0));
  EXPECT_EQ(Caption(L::IDC_STRENGTH), "Signal Strength 1 : " + std::to_string(status.signal0) +
                                          "%");
  EXPECT_EQ(Position(L::IDC_LINK_QUALITY), static_cast<int>(status.linkQuality));
  EXPECT_EQ(Caption(L::IDC_LINK_QUALITY), "Link Quality " +
                                              std::to_string(status.linkQuality) + "%");
}

TEST_F(LinkStatusTest, WithoutALinkTheStatusSaysWhyAndTheValuesAreEmpty) {
  ASSERT_NO_FATAL_FAILURE(Start(false));
  machine.AdvanceBy(4000);
  EXPECT_EQ(Text(L::IDC_STATUS), g_Language.IDS_DISCONNECTED);
  for (int id : {L::IDC_STATUS_AP, L::IDC_EXTRA_INFO, L::IDC_CHANNEL, L::IDC_IP_ADDR,
                 L::IDC_TX_RATE, L::IDC_TX_THROUGHPUT, L::IDC_RX_THROUGHPUT}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(Text(id), "");
  }
  for (int bar : {L::IDC_LINK_QUALITY, L::IDC_STRENGTH, L::IDC_STRENGTH2}) {
    EXPECT_EQ(Position(bar), 0);
  }
  EXPECT_EQ(Text(L::IDC_HT_MCS), "n/a");

  machine.SetHardwareRadio(false);
  machine.AdvanceBy(2000);
  EXPECT_EQ(Text(L::IDC_STATUS), g_Language.IDS_RADIOOFF);
  EXPECT_EQ(Text(L::IDC_EXTRA_INFO), "");

  // The driver does not answer while the WLAN service runs.
  machine.SetHardwareRadio(true);
  ASSERT_TRUE(machine.Suspend());
  machine.AdvanceBy(2000);
  EXPECT_EQ(Text(L::IDC_STATUS), g_Language.IDS_DRIVER_NOTOK);
}

TEST_F(LinkStatusTest, OnANewerSystemWithoutItsWlanServiceTheViewSaysSo) {
  ASSERT_NO_FATAL_FAILURE(Start(false, 10, 2, false));
  ASSERT_TRUE(machine.Suspend());
  machine.AdvanceBy(2000);
  EXPECT_EQ(Text(L::IDC_STATUS), "AutoConfig service is disable");
}

TEST_F(LinkStatusTest, OnAnOlderSystemADriverThatDoesNotAnswerIsNotReady) {
  ASSERT_NO_FATAL_FAILURE(Start(false, 9));
  ASSERT_TRUE(machine.Suspend());
  machine.AdvanceBy(2000);
  EXPECT_EQ(Text(L::IDC_STATUS), g_Language.IDS_DRIVER_NOTOK);
}

TEST_F(LinkStatusTest, ShowDbmOnTheSiteSurveyPageTurnsTheSignalBarsToDbm) {
  ASSERT_NO_FATAL_FAILURE(Start(true));
  machine.AdvanceBy(30000);
  ui->Click(window->ButtonOf(CQeUI2008Dlg::BTN_SITESURVEY));
  const CResizeDlg& survey = *window->PageOf(CQeUI2008Dlg::BTN_SITESURVEY);
  ui->SetChecked(survey.Item(CPageSiteSurveyDlg::IDC_SHOW_DBM), true);
  // What the site-survey page asks of the window when its check box changes.
  plat::SendMessage(window->GetHwnd(), DLG_MSG_EXCHANGE, PAGE_LINK_STATUS, ON_DBM_CHECK);
  machine.AdvanceBy(2000);
  const WLAN_STATUS status = machine.LinkStatus();
  EXPECT_EQ(Caption(L::IDC_STRENGTH), "Signal Strength 1 : " + std::to_string(status.rssi0) +
                                          " dBm");
  EXPECT_EQ(Caption(L::IDC_STRENGTH2), "Signal Strength 2 : " + std::to_string(status.rssi1) +
                                           " dBm");

  // With the radio off the bars have no value to show.
  machine.SetHardwareRadio(false);
  machine.AdvanceBy(2000);
  EXPECT_EQ(Text(L::IDC_STATUS), g_Language.IDS_RADIOOFF);
  EXPECT_EQ(Caption(L::IDC_STRENGTH), g_Language.IDS_LINK_STRENGTH_EMPTY_DBM);
  EXPECT_EQ(Position(L::IDC_STRENGTH), 0);
}

// The link runs 802.11n MCS 15 with a short guard interval at 20 MHz,
// 144.4 Mbit/s; the library's rate in 500 kbit/s units rounds it to 144.5.
TEST(LinkStatusRateTest, TheTransmitRateComesFromTheSourceOfTheAdaptersModel) {
  struct Case {
    int os;
    int model;
    const char* rate;
    const char* settingQuery;  // nullptr: the setting is not asked for
  };
  const Case cases[] = {
      {10, 0, "144.5 Mbps", nullptr},
      {10, 3, "144.5 Mbps", nullptr},
      {10, 4, "144.4 Mbps", "QEWL_OIDQueryInfo(4278976545, &, 4, &)"},
      {10, 8, "144.4 Mbps", "QEWL_OIDQueryInfo(4278976545, &, 4, &)"},
      {9, 6, "144.4 Mbps", "QEWL_OIDQueryInfo(225509660, &, 4, &)"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.model);
    AppMachine machine;
    machine.LoadScenario(Scenario(each.os, each.model));
    machine.WriteSettings("[Settings]\nDebugMode=1\n");
    machine.StoreProfile(qe::test::OpenProfile("Guest", "Guest WiFi"), true);
    headless::Process utility = machine.Start();
    machine.RunStartUp();
    machine.AdvanceBy(30000);
    auto* window = dynamic_cast<CQeUI2008Dlg*>(g_pHideDlg->m_pQeUI.get());
    ASSERT_NE(window, nullptr);
    const plat::Hwnd rate = plat::GetDlgItem(window->View(0).GetHwnd(), L::IDC_TX_RATE);
    EXPECT_EQ(plat::GetWindowText(rate), each.rate);
    const std::string calls = machine.CallLog();
    EXPECT_EQ(calls.find("QEWL_OIDQueryInfo(") != std::string::npos, each.settingQuery != nullptr);
    if (each.settingQuery) {
      EXPECT_NE(calls.find(each.settingQuery), std::string::npos);
    }
    machine.Exit(utility);
  }
}

TEST_F(LinkStatusTest, ThroughputAfterAPauseCountsOnlyTheBytesOfOnePeriod) {
  ASSERT_NO_FATAL_FAILURE(Start(true));
  machine.AdvanceBy(30000);
  ASSERT_EQ(Text(L::IDC_TX_THROUGHPUT), "2.000 Mbps");

  // A minute on another view: when the view returns, its first tick only
  // takes the counts; the next shows one period's figure, not the minute's.
  ASSERT_NO_FATAL_FAILURE(HideView());
  machine.AdvanceBy(60000);
  ASSERT_NO_FATAL_FAILURE(ShowView());
  machine.ClearDebugLines();
  machine.AdvanceBy(2000);
  EXPECT_EQ(Text(L::IDC_TX_THROUGHPUT), "");
  EXPECT_EQ(qe::test::TextDrawn(machine.Drawn(Item(L::IDC_TX_CHART)), "0.000 Mbps").text,
            "0.000 Mbps");
  machine.AdvanceBy(2000);
  EXPECT_EQ(Text(L::IDC_TX_THROUGHPUT), "2.000 Mbps");
  EXPECT_EQ(Text(L::IDC_RX_THROUGHPUT), "8.000 Mbps");
  EXPECT_EQ(TransmitFigures(), std::vector<std::string>{"2.000\n"});
  // The chart's maximum is that figure too.
  EXPECT_EQ(qe::test::TextDrawn(machine.Drawn(Item(L::IDC_TX_CHART)), "2.000 Mbps").text,
            "2.000 Mbps");

  // After ticks without a link the counts start afresh as well: the access
  // point drops the adapter, which joins it again a little later.
  ASSERT_TRUE(machine.LoseLink());
  machine.AdvanceBy(4000);
  ASSERT_EQ(Text(L::IDC_STATUS), g_Language.IDS_DISCONNECTED);
  const WLANPROFILE profile = qe::test::OpenProfile("Guest", "Guest WiFi");
  ASSERT_TRUE(machine.Entry<std::int32_t (*)(const WLANPROFILE*)>("QEWL_SetWLANProfile")(&profile));
  int ticks = 0;
  while (Text(L::IDC_IP_ADDR).empty() && ticks++ < 60) machine.AdvanceBy(2000);
  ASSERT_FALSE(Text(L::IDC_IP_ADDR).empty()) << Text(L::IDC_STATUS);
  EXPECT_EQ(Text(L::IDC_TX_THROUGHPUT), "");
  machine.AdvanceBy(2000);
  EXPECT_EQ(Text(L::IDC_TX_THROUGHPUT), "2.000 Mbps");
}


TEST(LinkStatusWepTest, AWepKeyErrorTheDriverReportsIsAddedToTheExtraInformation) {
  AppMachine machine;
  machine.LoadScenario(
      "[machine]\nos = 10\nadmin = yes\n[adapter]\nname = Card\ntx_power = 6\n"
      "[network]\nbssid = 00:1A:2B:3C:4D:02\nssid = Lab-AP\nchannel = 1\nrssi = -50\n"
      "security = wep\nwep_key = LabP1\n");
  machine.WriteSettings("[Settings]\nDebugMode=1\n");
  machine.StoreProfile(qe::test::WepProfile("Lab", "Lab-AP", "LabP1", 1, false), true);
  headless::Process utility = machine.Start();
  machine.RunStartUp();
  machine.AdvanceBy(30000);
  auto* window = dynamic_cast<CQeUI2008Dlg*>(g_pHideDlg->m_pQeUI.get());
  ASSERT_NE(window, nullptr);
  const plat::Hwnd extra = plat::GetDlgItem(window->View(0).GetHwnd(), L::IDC_EXTRA_INFO);
  const std::string power = " [" + g_Language.IDS_PROF_TX_POWER + ":Lowest]";
  EXPECT_EQ(plat::GetWindowText(extra), g_Language.IDS_GENERAL_LINK_UP + power);

  ASSERT_TRUE(machine.InjectIcvErrors());
  machine.AdvanceBy(4000);
  EXPECT_EQ(plat::GetWindowText(extra),
            g_Language.IDS_GENERAL_LINK_UP + " -- " + g_Language.IDS_WEPERROR + " " + power);
  machine.Exit(utility);
}

TEST(LinkStatusCentralChannelTest, AnHtLinkToANetworkOfTheRepositoryShowsItsCentralChannel) {
  AppMachine machine;
  machine.LoadScenario(
      "[machine]\nos = 10\nadmin = yes\n"
      "[adapter]\nname = Card\nsupports_11n = yes\nwireless_mode = 5\n"
      "[network]\nbssid = 00:1A:2B:3C:4D:03\nssid = Wide\nchannel = 6\nrssi = -50\n"
      "security = open\nht = yes\nht_width = 40\nht_secondary = above\n");
  machine.WriteSettings("[Settings]\nDebugMode=1\n");
  machine.StoreProfile(qe::test::OpenProfile("Wide", "Wide"), true);
  headless::Process utility = machine.Start();
  machine.RunStartUp();
  machine.AdvanceBy(30000);
  auto* window = dynamic_cast<CQeUI2008Dlg*>(g_pHideDlg->m_pQeUI.get());
  ASSERT_NE(window, nullptr);
  const plat::Hwnd channel = plat::GetDlgItem(window->View(0).GetHwnd(), L::IDC_CHANNEL);

  // A scan list read brings the network into the repository (the site
  // survey page reads one too).
  std::vector<std::uint8_t> table(kScanTableBytes);
  std::uint32_t size = kScanTableBytes;
  ASSERT_EQ(QEWL_SiteSurveyQuery(table.data(), &size), 1);
  MergeBssidList(std::span<std::uint8_t, kScanTableBytes>(table.data(), kScanTableBytes));
  machine.AdvanceBy(2000);
  const WLAN_STATUS status = machine.LinkStatus();
  EXPECT_EQ(status.centralChannel, 8);
  EXPECT_EQ(plat::GetWindowText(channel), "6 <--> 2437 MHz; " +
                                              g_Language.IDS_LINKSTATUS_CENTRAL_CHANNEL +
                                              " : " + std::to_string(status.centralChannel));
  machine.Exit(utility);
}

}  // namespace
