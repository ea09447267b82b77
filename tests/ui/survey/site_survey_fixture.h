// The site survey page's tests: the whole program on the simulated machine
// with the Site Survey page shown, and a world of networks that shows every
// column's images.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "agent/agent_globals.h"
#include "agent/hide_dlg.h"
#include "platform/headless/ui_driver.h"
#include "tests/support/app_machine.h"
#include "ui/survey/page_site_survey_dlg.h"
#include "ui/window/qeui_dlg.h"

namespace qe::test {

// An older system (the gate of Connect is the zero configuration state)
// with networks that show every column's images.
inline constexpr const char* kMachine = R"(
[machine]
os = 8
admin = yes
[adapter]
name = Card
device_model = 6
wireless_mode = 5
country_region_24 = 5
country_region_5 = 16
[scan]
time_ms = 2500
)";

inline constexpr const char* kNetworks = R"(
[network]
bssid = 0A:00:00:00:00:01
ssid = Open-B
channel = 1
rssi = -50
rssi_wander = 0
security = open
rates = 1b 2b 5.5b 11b
[network]
bssid = 0A:00:00:00:00:02
ssid = G-Only
channel = 6
rssi = -60
rssi_wander = 0
security = open
rates = 1 2 5.5 11 6b 9 12b 18 24 36 48 54
[network]
bssid = 0A:00:00:00:00:03
ssid = Mixed-BGN
channel = 11
rssi = -65
rssi_wander = 0
security = wpa2-psk
passphrase = "mixed-bgn-key"
ht = yes
[network]
bssid = 0A:00:00:00:00:04
ssid = Five-GHz
channel = 36
rssi = -70
rssi_wander = 0
security = open
ht = yes
[network]
bssid = 0A:00:00:00:00:05
ssid = WPS-Home
channel = 3
rssi = -55
rssi_wander = 0
security = wpa2-psk
passphrase = "wps-home-key"
wps_version = 2.0
wps_state = configured
[network]
bssid = 0A:00:00:00:00:06
ssid = WAPI-Branch
channel = 4
rssi = -75
rssi_wander = 0
security = wapi-psk
passphrase = "wapi-branch-key"
[network]
bssid = 0E:00:00:00:00:07
ssid = AdHoc-Printer
type = adhoc
channel = 2
rssi = -80
rssi_wander = 0
security = wep
wep_key = 1A2B3C4D5E
[network]
bssid = 0A:00:00:00:00:08
ssid = Hidden-Lab
hidden = yes
channel = 5
rssi = -45
rssi_wander = 0
security = open
[network]
bssid = 0A:00:00:00:00:09
ssid = ScanWait
channel = 9
rssi = -60
rssi_wander = 0
security = open
[network]
bssid = 0A:00:00:00:00:0A
ssid = Exactly-32-Bytes-Network-Name-AB
channel = 7
rssi = -62
rssi_wander = 0
security = wep
wep_key = 1A2B3C4D5E
[network]
bssid = 0A:00:00:00:00:0B
ssid = far-away
channel = 8
rssi = -120
rssi_wander = 0
security = open
)";

class SiteSurveyTest : public ::testing::Test {
 public:
  using P = CPageSiteSurveyDlg;
  using Q = CQeUI2008Dlg;

  // Starts the utility with the Site Survey page shown, on `scenario` (the
  // library's default world when empty).
  void Start(const std::string& scenario, const std::string& settings = "") {
    if (!scenario.empty()) machine.LoadScenario(scenario);
    machine.WriteSettings("[Settings]\nDebugMode=1\n[UI Button]\nButton Sequence = 1,0,9\n" +
                          settings);
    utility = machine.Start();
    machine.RunStartUp();
    ASSERT_NE(g_pHideDlg, nullptr);
    window = dynamic_cast<Q*>(g_pHideDlg->m_pQeUI.get());
    ASSERT_NE(window, nullptr);
    page = window->SurveyPage();
    ASSERT_NE(page, nullptr);
    list = Control(P::IDC_AP_LIST);
  }
  // The first scan ends and the page's next tick lists its networks.
  void FirstScan() { machine.AdvanceBy(8000); }

  void TearDown() override {
    if (utility && !utility->Exited()) machine.Exit(*utility);
  }

  plat::Hwnd Control(int id) const { return plat::GetDlgItem(page->GetHwnd(), id); }

  std::vector<std::string> Column(int column) const {
    std::vector<std::string> texts;
    for (int row = 0; row < ui->RowCount(list); ++row) texts.push_back(ui->Cell(list, row, column));
    return texts;
  }
  int RowOf(const std::string& ssid) const {
    const std::vector<std::string> ssids = Column(1);
    const auto found = std::find(ssids.begin(), ssids.end(), ssid);
    return found == ssids.end() ? -1 : static_cast<int>(found - ssids.begin());
  }
  // What the page answers the list for a cell.
  ui::ListCell Ask(int row, int column) const {
    ui::ListCell cell;
    cell.row = row;
    cell.column = column;
    plat::SendMessage(page->GetHwnd(), MSG_LIST_CELL, P::IDC_AP_LIST,
                      reinterpret_cast<plat::LParam>(&cell));
    return cell;
  }
  // The images of a row, columns 0 and 2 to 8 (-1: none).
  std::vector<int> Images(int row) const {
    std::vector<int> images;
    for (int column : {0, 2, 4, 5, 6, 7, 8}) images.push_back(Ask(row, column).image);
    return images;
  }
  // Whether the debug log has these lines in this order (others between).
  bool InOrder(const std::vector<std::string>& wanted) const {
    std::size_t next = 0;
    for (const std::string& line : machine.DebugLines()) {
      if (next < wanted.size() && line == wanted[next]) ++next;
    }
    return next == wanted.size();
  }
  // Selects the row of `ssid` with the keys, as the user would.
  void Select(const std::string& ssid) {
    const int row = RowOf(ssid);
    ASSERT_GE(row, 0) << ssid;
    ui->PressKey(list, VK_HOME);
    for (int step = 0; step < row; ++step) ui->PressKey(list, VK_DOWN);
    ASSERT_EQ(plat::ListView(list).GetSelectedItem(), row);
  }

  AppMachine machine;
  std::unique_ptr<plat::UiDriver> ui = headless::MakeUiDriver(machine);
  std::optional<headless::Process> utility;
  Q* window = nullptr;
  P* page = nullptr;
  plat::Hwnd list = nullptr;
};

}  // namespace qe::test
