// The whole program on the simulated machine with its profile page shown:
// the profiles are stored in the substitute library before the start, and
// the test acts on the page as the user would.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "agent/agent_globals.h"
#include "agent/hide_dlg.h"
#include "app/message_box_dlg.h"
#include "driver/records/profile.h"
#include "platform/headless/ui_driver.h"
#include "tests/support/app_machine.h"
#include "tests/support/profiles.h"
#include "ui/controls/virtual_list.h"
#include "ui/profiles/page_profile_dlg.h"
#include "ui/window/qeui_dlg.h"

namespace qe::test {

// The machine: the OS generation (from 10 on the page's commands need the
// system's WLAN service running), the user's rights and the single sign-on
// state.
struct ProfileMachine {
  int os = 8;
  bool wlanService = true;
  bool admin = true;
  const char* sso = "none";
  std::string settings;
};

class ProfilePageTest : public ::testing::Test {
 protected:
  using P = CPageProfileDlg;
  using Q = CQeUI2008Dlg;

  using Machine = ProfileMachine;

  // Open networks "Home" and "HomeNet", WPA2-PSK "Office".
  static constexpr const char* kNetworks = R"(
[adapter]
name = Card

[network]
bssid = 0A:1A:2B:00:00:01
ssid = HomeNet
channel = 6
rssi = -48
security = open

[network]
bssid = 0A:1A:2B:00:00:02
ssid = Office
channel = 11
rssi = -50
security = wpa2-psk
passphrase = "Office-Key-2026"
)";

  void TearDown() override {
    if (utility && !utility->Exited()) machine.Exit(*utility);
  }

  // Stores `profiles` (`active` the library's active one), starts the
  // program and shows the profile page.
  void Start(const std::vector<WLANPROFILE>& profiles, const std::string& active = "",
             const Machine& m = {}) {
    // Each start has stores of its own, so that cases of one test start afresh.
    const std::string state = "C:\\QeState" + std::to_string(++starts);
    machine.LoadScenario("[machine]\nos = " + std::to_string(m.os) + "\nwlan_service = " +
                         (m.wlanService ? "yes" : "no") + "\nadmin = " +
                         (m.admin ? "yes" : "no") + "\nsso = " + m.sso + "\nstate_folder = " +
                         state + "\n" + kNetworks);
    machine.WriteSettings("[Settings]\nDebugMode=1\n[UI Button]\nButton Sequence = 0,1,9\n" +
                          m.settings);
    for (const WLANPROFILE& profile : profiles) {
      machine.StoreProfile(profile, active == profile.strProfileName);
    }
    utility = machine.Start();
    machine.RunStartUp();
    ASSERT_NE(g_pHideDlg, nullptr);
    window = dynamic_cast<Q*>(g_pHideDlg->m_pQeUI.get());
    ASSERT_NE(window, nullptr);
    page = dynamic_cast<P*>(window->PageOf(Q::BTN_PROFILE));
    ASSERT_NE(page, nullptr);
    ui->Click(window->ButtonOf(Q::BTN_PROFILE));
    ASSERT_TRUE(ui->Visible(page->GetHwnd()));
  }

  plat::Hwnd Item(int id) const { return page->Item(id); }
  void Click(int id) { ui->Click(Item(id)); }
  // Chooses a row with the keys, as the UI driver cannot click a row of
  // the program's own list class.
  void ChooseRow(int row) {
    const plat::Hwnd list = Item(P::IDC_PROFILE_LIST);
    auto* control = plat::ControlObject<CVirtualListCtrl>(list);
    plat::SetFocus(list);
    int focused = control->GetFocusedRow();
    // Moving away and back tells the page, as a row chosen again does not.
    if (focused == row && row > 0) ui->PressKey(list, VK_UP), --focused;
    if (focused == row && row + 1 < ui->RowCount(list)) ui->PressKey(list, VK_DOWN), ++focused;
    for (; focused >= 0 && focused < row; ++focused) ui->PressKey(list, VK_DOWN);
    for (; focused > row; --focused) ui->PressKey(list, VK_UP);
    if (focused < 0) {
      ui->PressKey(list, VK_HOME);
      for (int i = 0; i < row; ++i) ui->PressKey(list, VK_DOWN);
    }
  }
  void ClearSelection() {
    plat::ControlObject<CVirtualListCtrl>(Item(P::IDC_PROFILE_LIST))->SelectRow(-1);
  }

  // Column `column` of every row as the list shows it.
  std::vector<std::string> Column(int column) const {
    std::vector<std::string> cells;
    const plat::Hwnd list = Item(P::IDC_PROFILE_LIST);
    for (int row = 0; row < ui->RowCount(list); ++row) cells.push_back(ui->Cell(list, row, column));
    return cells;
  }
  // The image the list asks for a cell (-1 for none).
  int Image(int row, int column) const {
    ui::ListCell cell;
    cell.row = row;
    cell.column = column;
    plat::SendMessage(page->GetHwnd(), MSG_LIST_CELL, P::IDC_PROFILE_LIST,
                      reinterpret_cast<plat::LParam>(&cell));
    return cell.image;
  }

  // The texts of the program's message dialogs answered by AnswerMessages.
  std::vector<std::string> messages;
  // The next `count` message dialogs are read and closed with OK.
  void AnswerMessages(int count = 1) {
    for (int i = 0; i < count; ++i) {
      // The dialog runs on the program's thread: it is answered there with
      // a press of OK, not through the driver, which waits for that thread.
      ui->WhenShown("QeUI", [this] {
        const plat::Hwnd box = plat::FindWindowByTitle("QeUI");
        messages.push_back(plat::GetWindowText(plat::GetDlgItem(box, CMessageBoxDlg::IDC_MESSAGE)));
        plat::PostMessage(box, WM_COMMAND, plat::MakeWParam(IDOK, BN_CLICKED),
                          reinterpret_cast<plat::LParam>(plat::GetDlgItem(box, IDOK)));
      });
    }
  }

  // The library's store: the names in order and the active one.
  std::vector<std::string> StoredNames() const {
    const auto read = machine.Entry<std::int32_t (*)(WLANPROFILE*, std::int32_t*)>(
        "QEWL_ReadProfileList");
    std::int32_t count = 0;
    read(nullptr, &count);
    std::vector<WLANPROFILE> records(static_cast<std::size_t>(count));
    read(records.data(), &count);
    std::vector<std::string> names;
    for (const WLANPROFILE& record : records) names.emplace_back(record.strProfileName);
    return names;
  }
  std::string LibraryActiveName() const {
    char name[128] = {};
    machine.Entry<std::int32_t (*)(char*)>("QEWL_ReadActiveProfileName")(name);
    return name;
  }
  std::int32_t WpsFlag() const {
    std::int32_t flag = 0;
    machine.Entry<std::int32_t (*)(std::int32_t*)>("QEWL_ReadWPSFlag")(&flag);
    return flag;
  }
  void SetWpsFlag(bool on) const {
    machine.Entry<std::int32_t (*)(std::int32_t)>("QEWL_WriteWPSFlag")(on ? 1 : 0);
  }

  // Debug lines from `first` on.
  std::vector<std::string> LinesFrom(const std::string& first) const {
    const std::vector<std::string> lines = machine.DebugLines();
    for (auto it = lines.begin(); it != lines.end(); ++it) {
      if (*it == first) return {it, lines.end()};
    }
    return {};
  }

  int starts = 0;
  AppMachine machine;
  std::unique_ptr<plat::UiDriver> ui = headless::MakeUiDriver(machine);
  std::optional<headless::Process> utility;
  Q* window = nullptr;
  P* page = nullptr;
};

// A profile for the open network `ssid`, with its number.
inline WLANPROFILE Open(const char* name, const char* ssid, int id) {
  WLANPROFILE p = OpenProfile(name, ssid);
  p.nProfileID = id;
  return p;
}

}  // namespace qe::test
