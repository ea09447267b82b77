// The statistics page in the whole program on the simulated machine: its
// two tabs, the counters of the library and Reset Counter.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "agent/agent_globals.h"
#include "agent/hide_dlg.h"
#include "platform/headless/ui_driver.h"
#include "tests/support/app_machine.h"
#include "tests/support/profiles.h"
#include "ui/controls/shade_button.h"
#include "ui/survey/link_status_dlg.h"
#include "ui/survey/page_statistics_dlg.h"
#include "ui/window/qeui_dlg.h"

namespace {

using qe::test::AppMachine;
using Q = CQeUI2008Dlg;
using S = CPageStatisticsDlg;
using Tx = CPageStatisticsTXDlg;
using Rx = CPageStatisticsRXDlg;

// One open network carrying `kbps`, connected at start.
std::string Scenario(int os, int kbps) {
  // Builds the machine scenario text: the system number, admin rights, one adapter named Card and
  // one open network connected at start that carries `kbps`. For example, Scenario(9, 8000) writes
  // "os = 9" and "traffic_kbps = 8000".
  return "[machine]\nos = " + std::to_string(os) +
         "\nadmin = yes\n[adapter]\nname = Card\n"
         "[network]\nbssid = 00:1A:2B:3C:4D:01\nssid = Guest WiFi\nchannel = 6\nrssi = -50\n"
         "security = open\ntraffic_kbps = " +
         std::to_string(kbps) + "\n";
}

// The page shows counters as plain decimal, so expected texts are made with std::to_string. The
// 64-bit parameter keeps values above 0xFFFFFFFF whole.
std::string Decimal(std::uint64_t value) { return std::to_string(value); }

// Each test calls Start once. After it returns without a fatal failure, window and page point into
// the running program.
class StatisticsTest : public ::testing::Test {
 protected:
  // The order matters: the scenario comes before the settings, the stored profile before Start,
  // and RunStartUp after Start so that the agent has built the configuration window.
  // `statisticsSettings` is appended after the fixed sections, so it can add a [Statistics]
  // section. The ASSERTs only leave Start, which is why callers wrap it in
  // ASSERT_NO_FATAL_FAILURE.
  void Start(const std::string& statisticsSettings, int os = 10, int kbps = 8000) {
    machine.LoadScenario(Scenario(os, kbps));
    machine.WriteSettings("[Settings]\nDebugMode=1\n[UI Button]\nButton Sequence = 0,1,3\n" +
                          statisticsSettings);
    machine.StoreProfile(qe::test::OpenProfile("Guest", "Guest WiFi"), true);
    utility = machine.Start();
    machine.RunStartUp();
    ASSERT_NE(g_pHideDlg, nullptr);
    // The agent owns the window through m_pQeUI. The dynamic_cast gives nullptr, and fails the
    // next assert, if the owned window is not Q.
    window = dynamic_cast<Q*>(g_pHideDlg->m_pQeUI.get());
    ASSERT_NE(window, nullptr);
    page = dynamic_cast<S*>(window->PageOf(Q::BTN_STATISTICS));
    ASSERT_NE(page, nullptr);
  }

  void TearDown() override {
    // `utility` is empty when Start failed before machine.Start. Exited() covers a test that
    // already ended the process.
    if (utility && !utility->Exited()) machine.Exit(*utility);
  }

  // Reads the shown text of a control on the Transmit tab page by its ID.
  std::string TxValue(int id) const { return ui->Text(page->TransmitPage().Item(id)); }
  std::string RxValue(int id) const { return ui->Text(page->ReceivePage().Item(id)); }
  // The tab buttons are children of the statistics page itself, not of the tab pages.
  plat::Hwnd TabButton(int id) const { return plat::GetDlgItem(page->GetHwnd(), id); }
  bool Selected(int tab) const {
    // Reads the selection state from the CShadeButton object attached to the tab's handle.
    return plat::ControlObject<CShadeButton>(TabButton(tab))->IsSelected();
  }

  AppMachine machine;
  // Declared after `machine`, so member initialization builds the driver on an already constructed
  // machine.
  std::unique_ptr<plat::UiDriver> ui = headless::MakeUiDriver(machine);
  std::optional<headless::Process> utility;
  Q* window = nullptr;
  S* page = nullptr;
};

TEST_F(StatisticsTest, TheTabsShowTheLibrarysCountersAndSwitchWithoutARefresh) {
  // RTSSuccessCount is "1" and RTSFailureCount is "yes". As checked below, only "1" shows a row.
  ASSERT_NO_FATAL_FAILURE(Start("[Statistics]\nRTSSuccessCount=1\nRTSFailureCount=yes\n"));
  // Twenty seconds let the link connect and the library count traffic before the page opens.
  machine.AdvanceBy(20000);
  ui->Click(window->ButtonOf(Q::BTN_STATISTICS));
  ASSERT_TRUE(ui->Visible(page->GetHwnd()));
  // The Transmit tab is selected; the first reading comes 2 seconds later.
  EXPECT_TRUE(ui->Visible(page->TransmitPage().GetHwnd()));
  EXPECT_FALSE(ui->Visible(page->ReceivePage().GetHwnd()));
  EXPECT_TRUE(Selected(S::IDC_TX_BUTTON));
  EXPECT_EQ(TxValue(Tx::IDC_TXOK), "0");
  machine.AdvanceBy(2000);
  // The snapshot is taken right after the page's reading with no time advanced, so both should
  // hold the same counters.
  const WLAN_STATUS status = machine.LinkStatus();
  const STATISTICS_BLOCK& counters = status.statistics;
  ASSERT_GT(counters.TransmittedFragmentCount, 0u);
  EXPECT_EQ(TxValue(Tx::IDC_TXOK), Decimal(counters.TransmittedFragmentCount));
  EXPECT_EQ(TxValue(Tx::IDC_TXOKRETRY), Decimal(counters.RetryCount));
  EXPECT_EQ(TxValue(Tx::IDC_TXOKALLRETRY), Decimal(counters.FailedCount));
  EXPECT_EQ(TxValue(Tx::IDC_RTSOK), Decimal(counters.RTSSuccessCount));
  // Only "1" shows an RTS row; a hidden row leaves its place empty.
  EXPECT_TRUE(ui->Visible(page->TransmitPage().Item(Tx::IDC_RTSOK)));
  EXPECT_FALSE(ui->Visible(page->TransmitPage().Item(Tx::IDC_RTSFAIL_LABEL)));
  // This row has no setting at all and is also hidden.
  EXPECT_FALSE(ui->Visible(page->TransmitPage().Item(Tx::IDC_TXOKNORETRY)));

  // No time passes before the Receive checks, so its values must already come from the same
  // reading the Transmit tab used.
  ui->Click(TabButton(S::IDC_RX_BUTTON));
  EXPECT_FALSE(ui->Visible(page->TransmitPage().GetHwnd()));
  EXPECT_TRUE(ui->Visible(page->ReceivePage().GetHwnd()));
  EXPECT_TRUE(Selected(S::IDC_RX_BUTTON));
  EXPECT_FALSE(Selected(S::IDC_TX_BUTTON));
  // With os 10 the received count is the 64-bit field. The last test shows os 9 uses the 32-bit
  // one.
  EXPECT_EQ(RxValue(Rx::IDC_RXOK), Decimal(status.rxFramesOk64));
  EXPECT_EQ(RxValue(Rx::IDC_RXCRC), Decimal(counters.FCSErrorCount));
  EXPECT_EQ(RxValue(Rx::IDC_DROP), Decimal(status.rxNoResources));
  EXPECT_EQ(RxValue(Rx::IDC_RXDUPLI), Decimal(counters.FrameDuplicateCount));

  // Switching back, again without advancing time, shows the same transmit value.
  ui->Click(TabButton(S::IDC_TX_BUTTON));
  EXPECT_TRUE(ui->Visible(page->TransmitPage().GetHwnd()));
  EXPECT_EQ(TxValue(Tx::IDC_TXOK), Decimal(counters.TransmittedFragmentCount));
}

TEST_F(StatisticsTest, ResetCounterZeroesBothTabsAtOnceAndTheLinksThroughputStartsFromZero) {
  ASSERT_NO_FATAL_FAILURE(Start(""));
  machine.AdvanceBy(20000);
  ui->Click(window->ButtonOf(Q::BTN_STATISTICS));
  // The first reading arrives 2 s after the page opens. The two asserts below make sure there is
  // something to reset.
  machine.AdvanceBy(2000);
  ui->Click(TabButton(S::IDC_RX_BUTTON));
  ASSERT_NE(RxValue(Rx::IDC_RXOK), "0");
  ASSERT_NE(TxValue(Tx::IDC_TXOK), "0");

  // Clearing both logs means the checks below count only what the reset click caused.
  machine.ClearDebugLines();
  machine.ClearCallLog();
  ui->Click(page->Item(S::IDC_RESET_COUNTER));
  // The list includes the rows hidden under the default settings, so hidden rows are zeroed too.
  for (int id : {Tx::IDC_TXOK, Tx::IDC_TXOKRETRY, Tx::IDC_TXOKALLRETRY, Tx::IDC_RTSOK,
                 Tx::IDC_RTSFAIL, Tx::IDC_TXOKNORETRY}) {
    EXPECT_EQ(TxValue(id), "0") << id;
  }
  for (int id : {Rx::IDC_RXOK, Rx::IDC_RXCRC, Rx::IDC_DROP, Rx::IDC_RXDUPLI}) {
    EXPECT_EQ(RxValue(id), "0") << id;
  }
  // Both tabs are zeroed by a single library reset, not one per tab.
  EXPECT_EQ(machine.CountCalls("QEWL_ResetCounter"), 1u);
  // This debug line shows the reset reached the window as a page message with PAGE_STATISTICS_DLG
  // as its wParam.
  EXPECT_TRUE(machine.HasDebugLine("[QeUI] wParam: PAGE_STATISTICS_DLG\n"));

  // The link status view counts from the reset counters: one period's
  // bytes, not nothing for a counter that went back.
  machine.AdvanceBy(2000);
  std::vector<std::string> figures;
  for (const std::string& line : machine.DebugLines()) {
    if (line.starts_with("[QeUI] Tx is ")) figures.push_back(line);
  }
  // Exactly one throughput line appears in the 2 s after the reset, and it is the figure for one
  // period counted from zero.
  EXPECT_EQ(figures, std::vector<std::string>{"[QeUI] Tx is 2.000\n"});
  // The next reading shows what the library counted since the reset.
  const WLAN_STATUS status = machine.LinkStatus();
  EXPECT_EQ(RxValue(Rx::IDC_RXOK), Decimal(status.rxFramesOk64));
  EXPECT_EQ(TxValue(Tx::IDC_TXOK), Decimal(status.statistics.TransmittedFragmentCount));
  // The upper bound shows the library's count restarted at the reset instead of continuing from
  // the total before it.
  EXPECT_LT(status.statistics.TransmittedFragmentCount, 2000u);
}

TEST_F(StatisticsTest, ReceivedFramesUseTheCounterOfTheSystemsGeneration) {
  // Ten hours at 1 Gbit/s: more frames than 32 bits hold.
  ASSERT_NO_FATAL_FAILURE(Start("", 10, 1000000));
  machine.AdvanceBy(20000);
  // Moves the library's clock far enough that its received-frame count passes 32 bits. The assert
  // below checks that this happened.
  machine.AdvanceLibraryClock(40000000);
  ui->Click(window->ButtonOf(Q::BTN_STATISTICS));
  machine.AdvanceBy(2000);
  const WLAN_STATUS status = machine.LinkStatus();
  // Guards the test's point: if the count stayed within 32 bits, the equality below would prove
  // nothing about 64-bit display.
  ASSERT_GT(status.rxFramesOk64, 0xFFFFFFFFull);
  EXPECT_EQ(RxValue(Rx::IDC_RXOK), Decimal(status.rxFramesOk64));
}

TEST_F(StatisticsTest, OnAnOlderSystemReceivedFramesComeFromThe32BitCounter) {
  // os 9 selects the older system, where the page reads the 32-bit rxFramesOk field.
  ASSERT_NO_FATAL_FAILURE(Start("", 9));
  machine.AdvanceBy(20000);
  ui->Click(window->ButtonOf(Q::BTN_STATISTICS));
  machine.AdvanceBy(2000);
  const WLAN_STATUS status = machine.LinkStatus();
  ASSERT_GT(status.rxFramesOk, 0u);
  EXPECT_EQ(RxValue(Rx::IDC_RXOK), Decimal(status.rxFramesOk));
}

}  // namespace
