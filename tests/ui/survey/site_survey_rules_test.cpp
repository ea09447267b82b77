// The site survey page on the library's own worlds: the default world and
// the every-security scenario, and the rules that decide whether Connect
// and Add To Profile may be pressed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/ui/survey/site_survey_fixture.h"

namespace {

using qe::test::SiteSurveyTest;
using P = CPageSiteSurveyDlg;

std::string EverySecurity() {
  std::ifstream file(QE_SOURCE_DIR "/dazedud/scenarios/every-security.scenario");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The scenario on an older system, whose gate the library opens.
std::string EverySecurityOlder() {
  std::string text = EverySecurity();
  text.replace(text.find("os = 10"), 7, "os = 8");
  return text;
}

// A network of the scenario as its keys describe it.
struct Described {
  std::string ssid;
  std::string security;
  bool adHoc = false;
  bool hidden = false;
  bool wps = false;
};

// A quoted value with its \xHH escapes decoded.
std::string Unquote(std::string value) {
  if (value.size() < 2 || value.front() != '"') return value;
  value = value.substr(1, value.size() - 2);
  std::string decoded;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value.compare(i, 2, "\\x") == 0 && i + 3 < value.size()) {
      decoded += static_cast<char>(std::stoi(value.substr(i + 2, 2), nullptr, 16));
      i += 3;
    } else {
      decoded += value[i];
    }
  }
  return decoded;
}

std::vector<Described> NetworksOf(const std::string& scenario) {
  std::vector<Described> networks;
  std::istringstream lines(scenario);
  std::string line;
  while (std::getline(lines, line)) {
    if (line == "[network]") networks.emplace_back();
    const std::size_t equals = line.find(" = ");
    if (networks.empty() || equals == std::string::npos) continue;
    const std::string key = line.substr(0, equals);
    const std::string value = Unquote(line.substr(equals + 3));
    Described& n = networks.back();
    if (key == "ssid") n.ssid = value;
    if (key == "security") n.security = value;
    if (key == "type") n.adHoc = value == "adhoc";
    if (key == "hidden") n.hidden = value == "yes";
    if (key.rfind("wps_", 0) == 0) n.wps = true;
  }
  return networks;
}

// The security image a network's description calls for.
int SecurityImageOf(const Described& n) {
  if (n.security.rfind("wapi", 0) == 0) return 10;
  if (n.wps) return 8;
  return n.security == "open" ? -1 : 5;
}

TEST_F(SiteSurveyTest, EverySecurityKindShowsItsNetworkTypeAndSecurityImages) {
  const std::string scenario = EverySecurity();
  ASSERT_NO_FATAL_FAILURE(Start(scenario));
  FirstScan();
  const std::vector<Described> networks = NetworksOf(scenario);
  ASSERT_EQ(networks.size(), 30u);
  ASSERT_EQ(ui->RowCount(list), 30);
  const std::vector<std::string> ssids = Column(1);
  for (const Described& n : networks) {
    SCOPED_TRACE(n.ssid);
    const std::string shown = n.hidden ? "" : n.ssid;
    // Every row with this name (two networks may share one) shows it alike.
    int rows = 0;
    for (int row = 0; row < static_cast<int>(ssids.size()); ++row) {
      if (ssids[static_cast<std::size_t>(row)] != shown) continue;
      ++rows;
      if (n.hidden) continue;
      EXPECT_EQ(Ask(row, 2).image, n.adHoc ? 0 : 1);
      EXPECT_EQ(Ask(row, 8).image, SecurityImageOf(n));
    }
    EXPECT_GE(rows, 1);
  }
}

TEST_F(SiteSurveyTest, OnTheDefaultWorldTheSignalSortPutsTheStrongestFirst) {
  ASSERT_NO_FATAL_FAILURE(Start(""));
  FirstScan();
  ASSERT_GT(ui->RowCount(list), 5);
  ui->SetChecked(Control(P::IDC_SHOW_DBM), true);
  ui->Click(Control(P::IDC_SORT_SIGNAL));
  std::vector<int> dbm;
  for (const std::string& text : Column(9)) dbm.push_back(std::atoi(text.c_str()));
  EXPECT_TRUE(std::is_sorted(dbm.rbegin(), dbm.rend())) << ::testing::PrintToString(dbm);
  for (const std::string& text : Column(9)) EXPECT_NE(text.find(" dBm"), std::string::npos);
}

// --- Which buttons the user may press ----------------------------------------

struct ButtonCase {
  const char* name;
  const char* ssid;
  // Replace lines of the scenario ("" for none).
  const char* from = "";
  const char* to = "";
  const char* from2 = "";
  const char* to2 = "";
  const char* settings = "";
  // Run on the started utility before the row is chosen.
  std::function<void(SiteSurveyTest&)> before = nullptr;
  bool connect = true;
  bool add = true;
  bool rescan = true;
};

class SiteSurveyButtonsTest : public SiteSurveyTest,
                              public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(SiteSurveyButtonsTest, ConnectAndAddToProfileFollowTheNetworkAndTheMachine) {
  const ButtonCase& c = GetParam();
  std::string scenario = EverySecurityOlder();
  if (*c.from) scenario.replace(scenario.find(c.from), std::strlen(c.from), c.to);
  if (*c.from2) scenario.replace(scenario.find(c.from2), std::strlen(c.from2), c.to2);
  ASSERT_NO_FATAL_FAILURE(Start(scenario, c.settings));
  FirstScan();
  if (c.before) c.before(*this);
  ASSERT_NO_FATAL_FAILURE(Select(c.ssid));
  EXPECT_EQ(ui->Enabled(Control(P::IDC_CONNECT)), c.connect);
  EXPECT_EQ(ui->Enabled(Control(P::IDC_ADD_PROFILE)), c.add);
  EXPECT_EQ(ui->Enabled(Control(P::IDC_RESCAN)), c.rescan);
  EXPECT_EQ(ui->Enabled(Control(P::IDC_SORT_SIGNAL)), c.rescan);
}

void ReleaseSupplicant(SiteSurveyTest& test) {
  ASSERT_EQ(test.machine.Entry<std::int32_t (*)()>("QEWL_Release")(), 1);
}

void ClickRescan(SiteSurveyTest& test) { test.ui->Click(test.Control(P::IDC_RESCAN)); }

// While the system manages the adapter Rescan reads the list the library's
// own scans keep, without scanning.
void ReadTheSystemsList(SiteSurveyTest& test) {
  test.machine.AdvanceBy(6000);
  ClickRescan(test);
}

const ButtonCase kButtonCases[] = {
    {.name = "Open", .ssid = "Open-Lobby"},
    {.name = "Wpa2PskWithWpa", .ssid = "WPA2-Home"},
    {.name = "Wpa2PskWithoutWpa", .ssid = "WPA2-Home", .before = ReleaseSupplicant,
     .connect = false, .add = false},
    {.name = "WapiWithoutSupport", .ssid = "WAPI-PSK-Office", .connect = false, .add = false},
    {.name = "WapiWithSupport", .ssid = "WAPI-PSK-Office",
     .settings = "[AuthEncry]\nSupportWAPI = 1\n"},
    {.name = "WapiCertWithoutSupport", .ssid = "WAPI-Cert-Gov", .connect = false, .add = false},
    // WPA-None is refused on newer systems only.
    {.name = "WpaNoneOnOlderSystem", .ssid = "AdHoc-WPA-None"},
    {.name = "StandardUser", .ssid = "Open-Lobby", .from = "admin = yes", .to = "admin = no",
     .add = false},
    {.name = "SystemManagesTheAdapter", .ssid = "Open-Lobby", .from = "admin = yes",
     .to = "admin = yes\nzero_config = yes", .from2 = "time_ms = 2500",
     .to2 = "time_ms = 2500\nbackground_period_ms = 3000", .before = ReadTheSystemsList,
     .connect = false, .add = false},
    {.name = "WhileScanning", .ssid = "Open-Lobby", .before = ClickRescan, .connect = false,
     .add = false, .rescan = false},
};

INSTANTIATE_TEST_SUITE_P(Cases, SiteSurveyButtonsTest, ::testing::ValuesIn(kButtonCases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
