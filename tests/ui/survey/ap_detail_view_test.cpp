// The network detail view in the configuration window, over the substitute
// driver library and its simulated networks: a page gives the view a scan
// entry and asks the window for view 1, as the site survey does; the test
// then reads the tabs as the user sees them.
#include "ui/survey/ap_detail_info_dlg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/language_table.h"
#include "driver/api.h"
#include "driver/binding.h"
#include "driver/scan_list_reader.h"
#include "platform/headless/ui_driver.h"
#include "tests/platform/test_dialog.h"
#include "tests/support/app_machine.h"
#include "tests/support/process_globals.h"
#include "ui/controls/gradient_progress.h"
#include "ui/window/qeui_dlg.h"
#include "ui/window/window_messages.h"

namespace {

using qe::test::AppMachine;
using D = CAPDetailInfoDlg;
using G = CPageGeneralDlg;
using W = CPageWPSStatusDlg;
using C = CPageCCXDlg;

std::string EverySecurity() {
  // Read whole in binary mode. If the file cannot be opened, the string is empty, which Open takes
  // as keeping the library's own world.
  std::ifstream file(std::string(QE_SOURCE_DIR) + "/dazedud/scenarios/every-security.scenario",
                     std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

class DetailViewTest : public ::testing::Test {
 protected:
  // The window goes first, while the driver library is still bound. After that the library is
  // unbound and the process globals are reset for the next test.
  void TearDown() override {
    window.reset();
    UnbindDriverApi();
    qe::test::FreshProcessGlobals();
  }

  // Opens the window on a machine with `scenario` ("" keeps the library's
  // own world) and scans.
  void Open(const std::string& scenario) {
    if (!scenario.empty()) machine.LoadScenario(scenario);
    // Written before the library is bound and the window created, so both start with these
    // settings.
    machine.WriteSettings("[Settings]\nDebugMode = 1\n");
    ASSERT_TRUE(BindDriverApi(AppMachine::kLibraryPath));
    g_Language.Load();
    // The agent dialog supplies the window handle that QEWL_Initial is given.
    ASSERT_TRUE(agent.Create(nullptr));
    QEWL_Initial("Qentra", agent.GetHwnd());
    window = std::make_unique<CQeUI2008Dlg>(nullptr);
    ASSERT_TRUE(window->CreateHidden());
    plat::ShowWindow(window->GetHwnd(), SW_SHOW);
    machine.RunUntilIdle();
    // The scan runs in simulated time. Advancing 3000 ms lets it finish before the list is read
    // into a zeroed table of kScanTableBytes.
    ASSERT_EQ(QEWL_SiteSurveyScan(nullptr), QEWL_ERROR_SUCCESS);
    machine.AdvanceBy(3000);
    table.assign(kScanTableBytes, 0);
    ASSERT_EQ(QueryScanList(std::span<std::uint8_t, kScanTableBytes>(table.data(), table.size())),
              QEWL_ERROR_SUCCESS);
  }

  // View 1 of the window is the detail view, so the cast to D is taken as given.
  D& View() const { return static_cast<D&>(window->View(1)); }

  // The scan entry of the network with this BSSID ("0A:00:00:00:07:01").
  std::span<const std::uint8_t> EntryOf(const std::string& bssid) const {
    // A linear search on the formatted BSSID. On a miss it records a non-fatal failure and returns
    // an empty span, which ShowDetail passes on unchanged.
    for (const ScanEntry& entry : ScanEntries(table)) {
      if (FormatBssid(entry.fixed.MacAddress) == bssid) return entry.bytes;
    }
    ADD_FAILURE() << "no network " << bssid;
    return {};
  }

  // As the site survey asks for a network's detail.
  void ShowDetail(std::span<const std::uint8_t> entry) {
    View().SetBssEntry(entry);
    // wParam 2 asks the window for the detail view (LowerView becomes 1). The Close button later
    // sends the same message with wParam 0.
    plat::PostMessage(window->GetHwnd(), MSG_SHOW_WPSINFO, 2, 0);
    // The message is posted, not sent, so the loop must run before anything is read.
    machine.RunUntilIdle();
  }
  void ShowDetail(const std::string& bssid) { ShowDetail(EntryOf(bssid)); }

  std::string Text(D::Tab tab, int id) const {
    return ui->Text(View().TabPage(tab)->Item(id));
  }

  AppMachine machine;
  std::unique_ptr<plat::UiDriver> ui = headless::MakeUiDriver(machine);
  qe::test::TestDialog agent;
  std::unique_ptr<CQeUI2008Dlg> window;
  // EntryOf returns spans into this table. They stay valid until the next Open reassigns it.
  std::vector<std::uint8_t> table;
};

// Networks whose elements are given byte by byte: an RSN element with two
// AKMs (WPA2 and WPA2-PSK at once), and HT elements whose capabilities and
// operation disagree about the channel width or offer one short guard
// interval only.
std::string Hex(const std::vector<std::uint8_t>& bytes) {
  // Each byte becomes two upper-case hex digits and a space, so {45, 26} gives "2D 1A ", with a
  // trailing space. pair holds two digits, a space and the terminator.
  std::string text;
  char pair[4];
  for (std::uint8_t byte : bytes) {
    std::snprintf(pair, sizeof pair, "%02X ", byte);
    text += pair;
  }
  return text;
}

// HT Capabilities with this capability word and receive MCS bytes, and HT
// Operation with this first information byte when given.
std::string HtNetwork(const std::string& bssid, const std::string& ssid, std::uint16_t caps,
                      std::vector<std::uint8_t> mcs, std::optional<std::uint8_t> operation) {
  // Element 45 with length 26: two capability bytes (low byte first), one zero byte, 16 MCS bytes
  // and 7 zero bytes, which is 2 + 1 + 16 + 7 = 26.
  std::vector<std::uint8_t> elements = {45, 26, static_cast<std::uint8_t>(caps & 0xFF),
                                        static_cast<std::uint8_t>(caps >> 8), 0};
  // Shorter MCS lists are padded with zeros to the 16 bytes the element's length counts on.
  mcs.resize(16);
  elements.insert(elements.end(), mcs.begin(), mcs.end());
  elements.insert(elements.end(), 7, 0);
  if (operation) {
    // Element 61 with length 22: primary channel 1 (matching "channel = 1" below), the operation
    // byte and 20 zeros, which is 2 + 20 = 22.
    elements.insert(elements.end(), {61, 22, 1, *operation});
    elements.insert(elements.end(), 20, 0);
  }
  return "[network]\nbssid = " + bssid + "\nssid = " + ssid +
         "\nchannel = 1\nsecurity = open\nelements = " + Hex(elements) + "\n";
}

// Appended after the every-security scenario by the suites test, in the same section format the
// HtNetwork sections use.
const std::string kTwoAkms =
    "[network]\nbssid = 0A:00:00:00:0E:01\nssid = Two-AKM\nchannel = 1\nsecurity = wpa2-psk\n"
    "passphrase = \"two-akm-network\"\n"
    "elements = 30 18 01 00 00 0F AC 04 01 00 00 0F AC 04 02 00 00 0F AC 01 00 0F AC 02 00 00\n";

TEST_F(DetailViewTest, TheViewOpensOnGeneralWithItsTabButtonsAndClosesToTheLinkStatus) {
  Open(EverySecurity());
  ShowDetail("0A:00:00:00:07:01");  // Corp-Secure, WPA2 enterprise with 802.11n
  ASSERT_EQ(window->LowerView(), 1);
  EXPECT_TRUE(ui->Visible(View().GetHwnd()));
  EXPECT_FALSE(ui->Visible(window->View(0).GetHwnd()));

  struct Tab {
    D::Tab tab;
    int id;
    const char* caption;
    bool shown;
    int placeholder;
  };
  // The CCX button is the only hidden one. Each button must sit exactly on its placeholder's
  // rectangle.
  const Tab tabs[] = {{D::TAB_GENERAL, D::IDC_GENERAL_BUTTON, "General", true, D::IDC_TAB_GENERAL},
                      {D::TAB_WPS, D::IDC_WPS_BUTTON, "WPS", true, D::IDC_TAB_WPS},
                      {D::TAB_CCX, D::IDC_CCX_BUTTON, "CCX", false, D::IDC_TAB_CCX},
                      {D::TAB_80211N, D::IDC_80211N_BUTTON, "802.11n", true, D::IDC_TAB_80211N}};
  for (const Tab& tab : tabs) {
    SCOPED_TRACE(tab.caption);
    const plat::Hwnd button = View().TabButton(tab.tab);
    EXPECT_EQ(plat::GetDlgCtrlID(button), tab.id);
    EXPECT_EQ(ui->Text(button), tab.caption);
    EXPECT_EQ(ui->Visible(button), tab.shown);
    EXPECT_EQ(plat::GetWindowRect(button), plat::GetWindowRect(View().Item(tab.placeholder)));
    // Only the General page is visible when the view first opens.
    EXPECT_EQ(ui->Visible(View().TabPage(tab.tab)->GetHwnd()), tab.tab == D::TAB_GENERAL);
  }
  // The pages lie on the tab area, two pixels lower.
  const plat::Rect area = plat::GetWindowRect(View().Item(D::IDC_TAB_AREA));
  const plat::Rect page = plat::GetWindowRect(View().TabPage(D::TAB_GENERAL)->GetHwnd());
  EXPECT_EQ(page.left, area.left);
  // Left, width and height match the tab area, but the top is 2 pixels lower.
  EXPECT_EQ(page.top, area.top + 2);
  EXPECT_EQ(page.Width(), area.Width());
  EXPECT_EQ(page.Height(), area.Height());

  ui->Click(View().TabButton(D::TAB_80211N));
  EXPECT_EQ(View().SelectedTab(), D::TAB_80211N);
  EXPECT_TRUE(ui->Visible(View().TabPage(D::TAB_80211N)->GetHwnd()));
  EXPECT_FALSE(ui->Visible(View().TabPage(D::TAB_GENERAL)->GetHwnd()));

  // A network without 802.11n: General again, and no 802.11n tab.
  ShowDetail("0A:00:00:00:01:03");
  // Showing another network returns to General, even though 802.11n was the selected tab.
  EXPECT_EQ(View().SelectedTab(), D::TAB_GENERAL);
  EXPECT_TRUE(ui->Visible(View().TabPage(D::TAB_GENERAL)->GetHwnd()));
  EXPECT_FALSE(ui->Visible(View().TabButton(D::TAB_80211N)));
  EXPECT_FALSE(ui->Visible(View().TabButton(D::TAB_CCX)));

  // Cleared so the count below sees only what the Close click produces.
  machine.ClearDebugLines();
  ui->Click(View().Item(D::IDC_CLOSE));
  EXPECT_EQ(ui->Text(View().Item(D::IDC_CLOSE)), "Close");
  EXPECT_EQ(window->LowerView(), 0);
  EXPECT_FALSE(ui->Visible(View().GetHwnd()));
  EXPECT_TRUE(ui->Visible(window->View(0).GetHwnd()));
  // Exactly one message with wParam 0, the one that returned the window to view 0.
  EXPECT_EQ(machine.CountDebugLines("[QeUI] Msg:MSG_SHOW_WPSINFO wParam: 0, lParam: 0\n"), 1u);
}

TEST_F(DetailViewTest, TheGeneralTabShowsEachKindOfNetwork) {
  Open(EverySecurity());
  struct Case {
    const char* bssid;
    const char* ssid;
    const char* mac;
    const char* authentication;
    const char* encryption;
    const char* channel;
    const char* type;
    const char* beacon;
    const char* rates;
  };
  const std::string ofdm = "Supported Rates (Mbps): 6, 9, 12, 18, 24, 36, 48, 54";
  const std::string mixed = "Supported Rates (Mbps): 1, 2, 5.5, 6, 9, 11, 12, 18, 24, 36, 48, 54";
  // Networks with HT elements get this line after a blank line, following their basic rates.
  const std::string ht = "\n\n11n Max Supported Rate (Mbps): ";
  const std::string corpSecure = ofdm + ht + "300.0";
  const std::string openLobby = mixed + ht + "65.0";
  const std::string cafe = ofdm + ht + "195.0";
  const std::string hidden = ofdm + ht + "130.0";
  // The MAC is shown with dashes where the BSSID uses colons. The hidden network's name is empty.
  // "Quarterly-Results-Re.." is cut to 20 characters plus "..". The UTF-8 name is shown as it is.
  const Case cases[] = {
      {"0A:00:00:00:07:01", "Corp-Secure", "0A-00-00-00-07-01", "WPA2", "AES",
       "36 <--> 5180 MHz", "Infrastructure", "100", corpSecure.c_str()},
      {"0A:00:00:00:01:01", "Open-Lobby", "0A-00-00-00-01-01", "Open", "NONE", "1 <--> 2412 MHz",
       "Infrastructure", "100", openLobby.c_str()},
      {"0A:00:00:00:01:03", "Open-Legacy-B", "0A-00-00-00-01-03", "Open", "NONE",
       "14 <--> 2484 MHz", "Infrastructure", "102", "Supported Rates (Mbps): 1, 2, 5.5, 11"},
      {"0E:00:00:00:02:03", "WEP-AdHoc-Printer", "0E-00-00-00-02-03", "Open", "WEP",
       "10 <--> 2457 MHz", "Ad Hoc", "200", mixed.c_str()},
      {"0A:00:00:00:05:01", "Mixed-Home", "0A-00-00-00-05-01", "WPA-PSK+WPA2-PSK", "TKIP+AES",
       "9 <--> 2452 MHz", "Infrastructure", "100", mixed.c_str()},
      {"0A:00:00:00:08:01", "Campus-Mixed", "0A-00-00-00-08-01", "WPA+WPA2", "TKIP+AES",
       "7 <--> 2442 MHz", "Infrastructure", "100", mixed.c_str()},
      {"0E:00:00:00:09:01", "AdHoc-WPA-None", "0E-00-00-00-09-01", "WPA-NONE", "TKIP",
       "5 <--> 2432 MHz", "Ad Hoc", "100", mixed.c_str()},
      {"0A:00:00:00:0A:01", "Voice-CCKM", "0A-00-00-00-0A-01", "WPA2+CCKM", "AES",
       "60 <--> 5300 MHz", "Infrastructure", "100", ofdm.c_str()},
      {"0A:00:00:00:0B:01", "WAPI-PSK-Office", "0A-00-00-00-0B-01", "WAPI-PSK", "SMS",
       "13 <--> 2472 MHz", "Infrastructure", "100", mixed.c_str()},
      {"0A:00:00:00:0C:01", "WAPI-Cert-Gov", "0A-00-00-00-0C-01", "WAPI-CERT", "SMS",
       "104 <--> 5520 MHz", "Infrastructure", "100", ofdm.c_str()},
      {"0A:00:00:00:04:02", "", "0A-00-00-00-04-02", "WPA2-PSK", "AES", "48 <--> 5240 MHz",
       "Infrastructure", "100", hidden.c_str()},
      {"0A:00:00:00:04:03", "Quarterly-Results-Re..", "0A-00-00-00-04-03", "WPA2-PSK", "AES",
       "11 <--> 2462 MHz", "Infrastructure", "100", mixed.c_str()},
      {"0A:00:00:00:04:04", "Caf\xC3\xA9 \xE2\x98\x95 Corner", "0A-00-00-00-04-04", "WPA2-PSK",
       "AES", "100 <--> 5500 MHz", "Infrastructure", "100", cafe.c_str()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bssid);
    ShowDetail(c.bssid);
    EXPECT_EQ(Text(D::TAB_GENERAL, G::IDC_SSID), c.ssid);
    EXPECT_EQ(Text(D::TAB_GENERAL, G::IDC_MAC_ADDRESS), c.mac);
    EXPECT_EQ(Text(D::TAB_GENERAL, G::IDC_AUTH_TYPE), c.authentication);
    EXPECT_EQ(Text(D::TAB_GENERAL, G::IDC_ENCRY_TYPE), c.encryption);
    EXPECT_EQ(Text(D::TAB_GENERAL, G::IDC_CHANNEL), c.channel);
    EXPECT_EQ(Text(D::TAB_GENERAL, G::IDC_NETWORK_TYPE), c.type);
    EXPECT_EQ(Text(D::TAB_GENERAL, G::IDC_BEACON_INTERVAL), c.beacon);
    EXPECT_EQ(Text(D::TAB_GENERAL, G::IDC_RATES), c.rates);
  }
}


TEST_F(DetailViewTest, TheWpsTabShowsTheWpsElementAndLeavesTheRfBandsEmpty) {
  Open(EverySecurity());
  struct Case {
    const char* bssid;
    std::vector<std::string> values;  // 1344, 1356 to 1364
  };
  // Corp-Secure has no WPS element, yet its authentication and encryption still fill the first two
  // fields. The RF band is empty in every case.
  const Case cases[] = {
      // WPA2-Home: no device password ID in its beacon ("Unknown" shows empty).
      {"0A:00:00:00:04:01",
       {"WPA2-PSK", "AES", "0x078C", "", "FALSE", "Configured", "2.0", "FALSE",
        "28802880-2880..", ""}},
      // Mixed-Home: push button, registrar selected.
      {"0A:00:00:00:05:01",
       {"WPA-PSK+WPA2-PSK", "TKIP+AES", "0x0080", "0x0004", "TRUE", "Configured", "1.0", "FALSE",
        "28802880-2880..", ""}},
      // Corp-Secure has no WPS element.
      {"0A:00:00:00:07:01", {"WPA2", "AES", "", "", "", "", "", "", "", ""}},
  };
  // Same order as each case's values, so a field that is shifted or left over shows as a vector
  // mismatch.
  const int ids[] = {W::IDC_AUTH_TYPE,    W::IDC_ENCRY_TYPE, W::IDC_CONFIG_METH,
                     W::IDC_DEVICE_PW_ID, W::IDC_SELECTED_REG, W::IDC_STATE,
                     W::IDC_VERSION,      W::IDC_AP_SETUP_LOCKED, W::IDC_UUID_E,
                     W::IDC_RF_BAND};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bssid);
    ShowDetail(c.bssid);
    std::vector<std::string> shown;
    for (int id : ids) shown.push_back(Text(D::TAB_WPS, id));
    EXPECT_EQ(shown, c.values);
  }
}

TEST_F(DetailViewTest, TheCcxTabIsFilledOnEveryShowThoughItsButtonStaysHidden) {
  Open(EverySecurity());
  struct Case {
    const char* bssid;
    const char* cckm;
    const char* cmic;
    const char* ckip;
  };
  // Each case shows a different combination of CCX values, so a tab left unfilled from the
  // previous network would show the wrong value.
  const Case cases[] = {{"0A:00:00:00:0A:02", "TRUE", "TRUE", "TRUE"},
                        {"0A:00:00:00:0A:01", "TRUE", "FALSE", "FALSE"},
                        {"0A:00:00:00:07:01", "FALSE", "FALSE", "FALSE"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bssid);
    ShowDetail(c.bssid);
    EXPECT_EQ(Text(D::TAB_CCX, C::IDC_CCKM), c.cckm);
    EXPECT_EQ(Text(D::TAB_CCX, C::IDC_CMIC), c.cmic);
    EXPECT_EQ(Text(D::TAB_CCX, C::IDC_CKIP), c.ckip);
    EXPECT_FALSE(ui->Visible(View().TabButton(D::TAB_CCX)));
  }
}

TEST_F(DetailViewTest, The80211nTabListsTheDecodedFieldsUnderBoldHeaders) {
  Open(EverySecurity());
  ShowDetail("0A:00:00:00:07:01");  // Corp-Secure: 40 MHz above channel 36, short GI
  ui->Click(View().TabButton(D::TAB_80211N));
  const plat::Hwnd list = View().TabPage(D::TAB_80211N)->Item(CPage80211nDlg::IDC_HT_LIST);
  // 64 rows, headers included. The second network below must give the same count.
  ASSERT_EQ(ui->RowCount(list), 64);
  const std::pair<int, std::pair<const char*, const char*>> rows[] = {
      {0, {"Secondary Channel Offset element", ""}},
      {1, {"Secondary Channel Offset", "1"}},
      {5, {"Mobility Domain", "TRUE"}},
      {6, {"High Throughput", "TRUE"}},
      {10, {"Supported Channel Width Set", "1"}},
      {14, {"Short GI for 40 MHz", "TRUE"}},
      {43, {"Primary Channel", "36"}},
      {45, {"STA Channel Width", "1"}},
      {63, {"Basic MCS Set 3", "0"}},
  };
  for (const auto& [row, cells] : rows) {
    EXPECT_EQ(ui->Cell(list, row, 0), cells.first) << row;
    EXPECT_EQ(ui->Cell(list, row, 1), cells.second) << row;
  }
  // Of the rows on screen, the headers are drawn bold and the items not.
  std::vector<std::string> bold;
  std::vector<std::string> normal;
  // Only text commands with text count. The font weight sorts them into headers (bold) and items.
  for (const headless::DrawCommand& command : machine.Drawn(list)) {
    if (command.kind != headless::DrawCommand::Kind::Text || command.text.empty()) continue;
    (command.font.weight == FW_BOLD ? bold : normal).push_back(command.text);
  }
  // Asserted before indexing, so fewer than three bold rows stops the test instead of reading out
  // of range.
  ASSERT_GE(bold.size(), 3u);
  EXPECT_EQ(bold[0], "Secondary Channel Offset element");
  EXPECT_EQ(bold[1], "Extended Capabilities information element");
  EXPECT_EQ(bold[2], "Neighbor Report element");
  // The item shares its words with the first header but is drawn in the normal weight.
  EXPECT_NE(std::find(normal.begin(), normal.end(), "Secondary Channel Offset"), normal.end());

  // Without HT capabilities: the same rows, every value "n/a".
  ShowDetail("0A:00:00:00:06:01");
  ASSERT_EQ(ui->RowCount(list), 64);
  // Header rows keep an empty value even when every item reads "n/a".
  EXPECT_EQ(ui->Cell(list, 0, 1), "");
  for (int row : {1, 6, 43, 63}) EXPECT_EQ(ui->Cell(list, row, 1), "n/a") << row;
  EXPECT_FALSE(ui->Visible(View().TabButton(D::TAB_80211N)));
}

TEST_F(DetailViewTest, ACombinationOfSuitesIsNamedNotLeftAtThePreviousNetworksText) {
  // Corp-Secure is shown first, so a name left over from it ("WPA2") would fail the two-AKM check.
  Open(EverySecurity() + kTwoAkms);
  ShowDetail("0A:00:00:00:07:01");
  ASSERT_EQ(Text(D::TAB_GENERAL, G::IDC_AUTH_TYPE), "WPA2");
  ShowDetail("0A:00:00:00:0E:01");
  EXPECT_EQ(Text(D::TAB_GENERAL, G::IDC_AUTH_TYPE), "WPA2+WPA2-PSK");
  EXPECT_EQ(Text(D::TAB_WPS, W::IDC_AUTH_TYPE), "WPA2+WPA2-PSK");
}

TEST_F(DetailViewTest, TheHighestHtRateFollowsTheWidthBothElementsAllowAndItsGuardInterval) {
  // Capability bits: 1 = 40 MHz supported, 5 = short GI at 20 MHz, 6 = at 40
  // MHz. Operation byte: bit 2 = 40 MHz, bits 0-1 = secondary channel offset.
  Open(EverySecurity() +
       HtNetwork("0A:00:00:00:0F:01", "HT-SGI20-Only", 0x0020, {0xFF}, std::nullopt) +
       HtNetwork("0A:00:00:00:0F:02", "HT-Operating-20", 0x0042, {0xFF, 0xFF}, 0x00) +
       HtNetwork("0A:00:00:00:0F:03", "HT-Capable-20", 0x0000, {0xFF, 0xFF}, 0x05) +
       HtNetwork("0A:00:00:00:0F:04", "HT-40-SGI40", 0x0042, {0xFF, 0xFF}, 0x05));
  const std::pair<const char*, const char*> cases[] = {
      {"0A:00:00:00:0F:01", "72.2"},
      {"0A:00:00:00:0F:02", "130.0"},
      {"0A:00:00:00:0F:03", "130.0"},
      {"0A:00:00:00:0F:04", "300.0"},
  };
  for (const auto& [bssid, rate] : cases) {
    ShowDetail(bssid);
    const std::string rates = Text(D::TAB_GENERAL, G::IDC_RATES);
    // Only the text from the blank line on is compared, so the basic rates of these open networks
    // do not matter.
    EXPECT_EQ(rates.substr(rates.find("\n\n")),
              std::string("\n\n11n Max Supported Rate (Mbps): ") + rate)
        << bssid;
  }
}

TEST_F(DetailViewTest, TheNameIsShownByItsLengthFromTheViewsOwnCopyOfTheEntry) {
  Open(EverySecurity());
  const std::span<const std::uint8_t> lobby = EntryOf("0A:00:00:00:01:01");
  std::vector<std::uint8_t> bytes(lobby.begin(), lobby.end());
  const std::uint32_t four = 4;
  // An SSID length of 4 on Open-Lobby's entry makes the view show "Open", the first four
  // characters.
  std::memcpy(bytes.data() + offsetof(BSS_ENTRY, SsidLength), &four, 4);
  View().SetBssEntry(bytes);
  // The requesting page's buffer may change once the view has the entry.
  std::fill(bytes.begin(), bytes.end(), 0);
  // Posted directly because the entry was handed over before the caller's copy was zeroed.
  plat::PostMessage(window->GetHwnd(), MSG_SHOW_WPSINFO, 2, 0);
  machine.RunUntilIdle();
  EXPECT_EQ(Text(D::TAB_GENERAL, G::IDC_SSID), "Open");
  EXPECT_EQ(Text(D::TAB_GENERAL, G::IDC_MAC_ADDRESS), "0A-00-00-00-01-01");

  // Lengths that claim more than the bytes given are not followed.
  const std::span<const std::uint8_t> corp = EntryOf("0A:00:00:00:07:01");
  bytes.assign(corp.begin(), corp.end());
  // Both the entry length and the element length claim 60000 bytes. The name and WPA2 must still
  // come from the bytes actually given.
  const std::uint32_t huge = 60000;
  std::memcpy(bytes.data() + offsetof(BSS_ENTRY, Length), &huge, 4);
  std::memcpy(bytes.data() + offsetof(BSS_ENTRY, IELength), &huge, 4);
  ShowDetail(bytes);
  EXPECT_EQ(Text(D::TAB_GENERAL, G::IDC_SSID), "Corp-Secure");
  EXPECT_EQ(Text(D::TAB_GENERAL, G::IDC_AUTH_TYPE), "WPA2");

  // Too few bytes for an entry: the view keeps what it shows.
  ShowDetail(std::span<const std::uint8_t>(bytes.data(), sizeof(BSS_ENTRY) - 1));
  // One byte short of a BSS_ENTRY: the view stays up, and its name and hidden CCX button stay as
  // they were.
  EXPECT_EQ(window->LowerView(), 1);
  EXPECT_EQ(Text(D::TAB_GENERAL, G::IDC_SSID), "Corp-Secure");
  EXPECT_FALSE(ui->Visible(View().TabButton(D::TAB_CCX)));
}

TEST_F(DetailViewTest, BeforeGenerationTenTheBeaconIntervalComesFromTheElements) {
  std::string scenario = EverySecurity();
  // The first "os = 10" becomes "os = 7". Seven characters are replaced, which is the length of
  // "os = 10".
  scenario.replace(scenario.find("os = 10"), 7, "os = 7");
  Open(scenario);
  const std::span<const std::uint8_t> legacy = EntryOf("0A:00:00:00:01:03");
  std::vector<std::uint8_t> bytes(legacy.begin(), legacy.end());
  const std::uint32_t period = 999;
  std::memcpy(bytes.data() + offsetof(BSS_ENTRY, BeaconPeriod), &period, 4);
  // Cleared so the call count covers only this one show.
  machine.ClearCallLog();
  ShowDetail(bytes);
  // The entry's own period of 999 is ignored here. 102 comes from the elements, at the cost of a
  // second parse call.
  EXPECT_EQ(Text(D::TAB_GENERAL, G::IDC_BEACON_INTERVAL), "102");
  EXPECT_EQ(machine.CountCalls("QEWL_ParseInfoElement"), 2u);
}

TEST_F(DetailViewTest, FromGenerationTenTheBeaconIntervalIsTheEntrysOwn) {
  Open(EverySecurity());
  const std::span<const std::uint8_t> legacy = EntryOf("0A:00:00:00:01:03");
  std::vector<std::uint8_t> bytes(legacy.begin(), legacy.end());
  const std::uint32_t period = 999;
  std::memcpy(bytes.data() + offsetof(BSS_ENTRY, BeaconPeriod), &period, 4);
  machine.ClearCallLog();
  ShowDetail(bytes);
  EXPECT_EQ(Text(D::TAB_GENERAL, G::IDC_BEACON_INTERVAL), "999");
  // On os 10 the entry's 999 is shown and the elements are parsed once.
  EXPECT_EQ(machine.CountCalls("QEWL_ParseInfoElement"), 1u);
}

TEST_F(DetailViewTest, TheSignalBarTakesTheStrengthAndItsColour) {
  Open(EverySecurity());
  const std::span<const std::uint8_t> lobby = EntryOf("0A:00:00:00:01:01");
  std::vector<std::uint8_t> bytes(lobby.begin(), lobby.end());
  const plat::Hwnd bar = View().TabPage(D::TAB_GENERAL)->Item(G::IDC_SIGNAL);
  struct Case {
    std::int32_t rssi;
    plat::ColorRef colour;
  };
  for (const Case& c : {Case{-40, 0x00FF00}, Case{-70, 0x32E6FA}, Case{-90, 0x0000FF}}) {
    std::memcpy(bytes.data() + offsetof(BSS_ENTRY, Rssi), &c.rssi, 4);
    ShowDetail(bytes);
    machine.AdvanceBy(1000);
    // The percent comes from the library's own mapping, so the caption is checked against it
    // rather than a fixed number.
    const int percent = QEWL_RssiToPercent(c.rssi);
    EXPECT_EQ(plat::ControlObject<CGradientProgressCtrl>(bar)->Caption(),
              "Signal Strength " + std::to_string(percent) + "%")
        << c.rssi;
    std::vector<plat::ColorRef> starts;
    for (const headless::DrawCommand& command : machine.Drawn(bar)) {
      if (command.kind == headless::DrawCommand::Kind::Gradient) {
        // Only the first colour of each gradient is kept, and the first gradient drawn is the one
        // compared.
        starts.push_back(command.colors[0]);
      }
    }
    ASSERT_FALSE(starts.empty()) << c.rssi;
    EXPECT_EQ(starts.front(), c.colour) << c.rssi << " at " << percent << "%";
  }
}


TEST_F(DetailViewTest, TheDefaultWorldsOfficeNetworksShowTheirTabs) {
  Open("");
  // An empty scenario keeps the library's own world, with its office networks.
  ShowDetail("0A:1A:2B:00:00:02");  // Qentra-Office-5G: WPA2 enterprise, 40 MHz
  EXPECT_EQ(Text(D::TAB_GENERAL, G::IDC_SSID), "Qentra-Office-5G");
  EXPECT_EQ(Text(D::TAB_GENERAL, G::IDC_AUTH_TYPE), "WPA2");
  EXPECT_TRUE(ui->Visible(View().TabButton(D::TAB_80211N)));
  const plat::Hwnd list = View().TabPage(D::TAB_80211N)->Item(CPage80211nDlg::IDC_HT_LIST);
  // Row 43 is the primary channel, as in the 802.11n test above.
  EXPECT_EQ(ui->Cell(list, 43, 1), "36");

  ShowDetail("0A:1A:2B:00:00:08");  // Voice-Handsets: CCKM with CKIP
  EXPECT_EQ(Text(D::TAB_GENERAL, G::IDC_AUTH_TYPE), "WPA2+CCKM");
  EXPECT_EQ(Text(D::TAB_CCX, C::IDC_CKIP), "TRUE");
  EXPECT_FALSE(ui->Visible(View().TabButton(D::TAB_80211N)));

  ShowDetail("0A:1A:2B:00:00:0D");  // Meeting-Room-3: WPS not configured, locked
  ui->Click(View().TabButton(D::TAB_WPS));
  EXPECT_TRUE(ui->Visible(View().TabPage(D::TAB_WPS)->GetHwnd()));
  EXPECT_EQ(Text(D::TAB_WPS, W::IDC_STATE), "Not Configured");
  EXPECT_EQ(Text(D::TAB_WPS, W::IDC_AP_SETUP_LOCKED), "TRUE");
  // The RF band is empty on this network as well.
  EXPECT_EQ(Text(D::TAB_WPS, W::IDC_RF_BAND), "");
}

}  // namespace
