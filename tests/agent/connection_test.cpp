// The agent connecting in the simulated radio: the stored active profile
// at start, the library's events, the status lines, lost links and their
// retry, suspend and resume, the adapter removed and back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "agent/agent_globals.h"
#include "agent/hide_dlg.h"
#include "agent/status_lines.h"
#include "agent/tray_icons.h"
#include "tests/support/app_machine.h"
#include "tests/support/log_order.h"
#include "tests/support/profiles.h"

namespace {

using qe::test::AppMachine;
using qe::test::LinesInOrder;

// The simulated world: one adapter, four access points with open, WEP, WPA2-PSK and
// WPA2-enterprise security, and one enterprise account. The test profiles refer to these SSIDs. A
// profile whose secret differs from its network's does not get a working link.
constexpr const char* kNetworks = R"(
[adapter]
name = Qentra 802.11n Wireless LAN Card

[network]
bssid = 0A:1A:2B:00:00:03
ssid = "Guest WiFi"
channel = 11
rssi = -50
security = open
subnet = 192.168.40.0/24

[network]
bssid = 0A:1A:2B:00:00:09
ssid = Lab-AP
channel = 3
rssi = -64
security = wep
wep_key = LabP1
wep_auth = both

[network]
bssid = 0A:1A:2B:00:00:01
ssid = Qentra-Office
channel = 6
rssi = -48
security = wpa2-psk
passphrase = "Qentra-Office-2026"
subnet = 10.20.1.0/24

[network]
bssid = 0A:1A:2B:00:00:02
ssid = Qentra-Office-5G
channel = 36
rssi = -75
security = wpa2-enterprise
subnet = 10.20.5.0/24

[account]
identity = jsmith
password = "Summer-2026"
methods = peap
)";

// Puts [machine] first and then the networks, so a test can splice options into the adapter
// section by replacing its name line.
std::string Scenario(int os) {
  return "[machine]\nos = " + std::to_string(os) + "\nadmin = yes\n" + kNetworks;
}

// Stops at the first empty line or after kLines lines, whichever comes first.
std::vector<std::string> StatusLines() {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < AuthStatusLines::kLines; ++i) {
    std::string line = g_AuthStatusLines.Line(i);
    if (line.empty()) break;
    lines.push_back(line);
  }
  return lines;
}

// Takes exactly ssidLength bytes from the SSID array.
std::string SsidOf(const WLAN_STATUS& status) {
  return std::string(reinterpret_cast<const char*>(status.ssid), status.ssidLength);
}

class ConnectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // RetryConnectTimer=10 is the retry period that the lost-link test waits through. A test may
    // call WriteSettings again before starting, as the thousand-cycle test does.
    machine.WriteSettings("[Settings]\nDebugMode=1\n[Advance]\nRetryConnectTimer=10\n");
  }

  // Starts the utility with `profile` stored as the active one.
  void StartWith(int os, const WLANPROFILE& profile, const std::string& arguments = "-S") {
    machine.LoadScenario(Scenario(os));
    // The profile is stored as the active one before Start, so the agent finds it at start-up.
    machine.StoreProfile(profile, true);
    utility_ = machine.Start(arguments);
    machine.RunStartUp();
  }

  AppMachine machine;
  // Kept so that a test can end the utility with Exit.
  std::optional<headless::Process> utility_;
};

TEST_F(ConnectionTest, TheActiveProfileIsConnectedAtStart) {
  const std::string kMediaConnected = "[QeUI] --> CHideDlg::OnNdisStatusMediaConnectMessage\n";
  struct Case {
    WLANPROFILE profile;
    std::vector<std::string> events;
    std::vector<std::string> statusLines;
  };
  // Each case lists the library events expected in order for its security type, and the status
  // lines the view should begin with. Only the PEAP case passes through authenticating events. Its
  // last line is matched only as a prefix of the address.
  const Case cases[] = {
      {qe::test::OpenProfile("Guest", "Guest WiFi"),
       {"[QeUI] >>QS_CBS_AU_STATUS_START<<\n", "[QeUI] >>QS_CBS_AU_STATUS_LINK_UP<<\n",
        "[QeUI] >>QS_CBS_AU_STATUS_MEDIA_CONNECT<<\n", kMediaConnected},
       {"Starting network connection...", "Network is connecting..."}},
      {qe::test::WepProfile("Lab", "Lab-AP", "LabP1", 1, false),
       {"[QeUI] >>QS_CBS_AU_STATUS_START<<\n", "[QeUI] >>QS_CBS_AU_STATUS_MEDIA_CONNECT<<\n",
        kMediaConnected},
       {"Starting network connection...", "Network is connecting..."}},
      {qe::test::Wpa2PskProfile("Office", "Qentra-Office", "Qentra-Office-2026"),
       {"[QeUI] >>QS_CBS_AU_STATUS_START<<\n", "[QeUI] >>QS_CBS_AU_STATUS_MEDIA_CONNECT<<\n",
        kMediaConnected, "[QeUI] >>QS_CBS_PORT_SECURED<<\n"},
       {"Starting network connection...", "Network is connecting..."}},
      {qe::test::PeapProfile("Office 5G", "Qentra-Office-5G", "jsmith", "Summer-2026"),
       {"[QeUI] >>QS_CBS_AU_STATUS_START<<\n", "[QeUI] >>QS_CBS_AU_STATUS_AUTHENTICATING<<\n",
        "[QeUI] >>QS_CBS_AU_STATUS_AUTHENTICATED<<\n",
        "[QeUI] >>QS_CBS_AU_STATUS_MEDIA_CONNECT<<\n", kMediaConnected},
       {"Starting network connection...", "Network is connecting...", "PEAP Authenticating ...",
        "Wireless client is authenticated.", "Static IP address is 10.20.5."}},
  };
  for (const Case& each : cases) {
    const std::string ssid(reinterpret_cast<const char*>(each.profile.SSID.Ssid),
                           each.profile.SSID.SsidLength);
    // Each case gets a fresh machine with generation 9 and the test window, apart from the
    // fixture's machine.
    AppMachine connected;
    connected.WriteSettings("[Settings]\nDebugMode=1\n");
    connected.UseTestWindow();
    connected.LoadScenario(Scenario(9));
    connected.StoreProfile(each.profile, true);
    connected.Start();
    connected.AdvanceBy(30000);
    EXPECT_TRUE(LinesInOrder(connected.DebugLines(), each.events)) << ssid;

    const WLAN_STATUS status = connected.LinkStatus();
    EXPECT_EQ(status.status, 3u) << ssid;
    EXPECT_EQ(SsidOf(status), ssid);
    // A nonzero first address byte shows that the link got an address.
    EXPECT_NE(status.ipAddress[0], 0) << ssid;
    const std::vector<std::string> lines = StatusLines();
    // There must be at least as many lines as expected; each one is compared as a prefix, and
    // extra later lines are allowed.
    ASSERT_GE(lines.size(), each.statusLines.size()) << ssid;
    for (std::size_t i = 0; i < each.statusLines.size(); ++i) {
      EXPECT_TRUE(lines[i].starts_with(each.statusLines[i])) << ssid << ": " << lines[i];
    }
    // The tray tells the network's name and how well it is heard.
    const auto tray = connected.TrayIconOf(connected.Agent());
    ASSERT_TRUE(tray.has_value());
    EXPECT_NE(tray->tip.find(ssid), std::string::npos) << tray->tip;
  }
}

// No scenario is loaded, so the machine's default world is used, and the test expects it to
// connect to the office network.
TEST_F(ConnectionTest, TheDefaultWorldsOfficeProfileIsConnectedAtStart) {
  machine.UseTestWindow();
  utility_ = machine.Start("-S");
  machine.RunStartUp();
  machine.AdvanceBy(30000);
  const WLAN_STATUS status = machine.LinkStatus();
  EXPECT_EQ(status.status, 3u);
  EXPECT_EQ(SsidOf(status), "Qentra-Office");
  const auto tray = machine.TrayIconOf(machine.Agent());
  ASSERT_TRUE(tray.has_value());
  EXPECT_NE(tray->tip.find("Qentra-Office"), std::string::npos) << tray->tip;
  EXPECT_EQ(tray->icon, IDI_GOOD);
}

TEST_F(ConnectionTest, AWrongPasswordStopsTheConnectionAndAsksAgain) {
  machine.UseTestWindow();
  // The password differs from the account's, and empty arguments start the utility without -S.
  StartWith(9, qe::test::PeapProfile("Office 5G", "Qentra-Office-5G", "jsmith", "Winter-2025"),
            "");
  machine.AdvanceBy(30000);
  EXPECT_TRUE(machine.HasDebugLine("[QeUI] >>QS_CBS_AU_STATUS_CLIENT_IDENTITY_REJECTED<<\n"));
  const auto calls = machine.WindowCalls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "InvalidIdPrompt.SetReason 1"), calls.end());
  EXPECT_NE(std::find(calls.begin(), calls.end(), "InvalidIdPrompt.SetProfile"), calls.end());
  // The agent disassociates exactly once, turns G_bAllowAutoConnect off and counts one prompt.
  EXPECT_EQ(machine.CountCalls("QEWL_Disassociate"), 1u);
  EXPECT_FALSE(G_bAllowAutoConnect);
  EXPECT_EQ(g_nPromptCounter, 1);
  const std::vector<std::string> lines = StatusLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "Authentication failed - Identity or password is invalid."),
            lines.end());
  EXPECT_NE(machine.LinkStatus().status, 3u);
}

TEST_F(ConnectionTest, AWindowWithoutPagesOrViewsIsAskedOnlyWhatIsItsOwn) {
  qe::test::FakeConfigWindow::Setup& window = machine.UseTestWindow();
  window.profilePage = nullptr;
  window.siteSurvey = nullptr;
  window.wpsPage = nullptr;
  window.ccxPage = nullptr;
  window.linkStatus = nullptr;
  window.credentialPrompt = nullptr;
  window.invalidIdPrompt = nullptr;
  window.authStatusView = nullptr;
  StartWith(9, qe::test::PeapProfile("Office 5G", "Qentra-Office-5G", "jsmith", "Winter-2025"),
            "");
  machine.AdvanceBy(30000);
  EXPECT_TRUE(machine.HasDebugLine("[QeUI] >>QS_CBS_AU_STATUS_CLIENT_IDENTITY_REJECTED<<\n"));
  // Without the invalid identity prompt nobody could give other credentials:
  // the link is not dropped for them, and without the status view no status
  // line is written.
  EXPECT_EQ(machine.CountCalls("QEWL_Disassociate"), 0u);
  // The rejection is still logged, but neither a disassociation nor a status line follows.
  EXPECT_TRUE(StatusLines().empty());
  const auto calls = machine.WindowCalls();
  // ShowFolded is a call on the window itself, so it is still made.
  EXPECT_NE(std::find(calls.begin(), calls.end(), "ShowFolded"), calls.end());
  for (const std::string& call : calls) {
    // Page calls are recorded as "Page.Method", so any dot means an absent page was called.
    EXPECT_EQ(call.find('.'), std::string::npos) << call << " went to an absent page";
  }
}

TEST_F(ConnectionTest, AWrongWepKeyShowsAsTheWepErrorIcon) {
  // The key differs from the access point's WEP key, while authentication accepts both open and
  // shared.
  StartWith(9, qe::test::WepProfile("Lab", "Lab-AP", "WrongK", 1, false));
  machine.AdvanceBy(20000);
  // Open system lets the station in; nothing it receives decrypts.
  EXPECT_EQ(machine.LinkStatus().status, 3u);
  EXPECT_TRUE(machine.HasDebugLine("[QeUI] >>QS_CBS_ICV_ERROR<<\n"));
  EXPECT_TRUE(
      machine.HasDebugLine("[QeUI] Open or WEP and Infrastructure, set m_bWepErrorDetect as TRUE\n"));
  const auto tray = machine.TrayIconOf(machine.Agent());
  ASSERT_TRUE(tray.has_value());
  // The tray shows a different icon from the adapter-only icon 223 and the no-adapter icon 225
  // used elsewhere.
  EXPECT_EQ(tray->icon, 239);
}

TEST_F(ConnectionTest, TheSignalIconTakesTheDriversPercentageAsWithinNothingToFull) {
  // The office network measures about 78 %; the driver's conversion is off
  // by the adapter's offset.
  struct Case {
    int offset;
    int icon;
  };
  // With the measured 78 %, the offsets give -12, 58 and 138. The expected icons treat these
  // readings as held within 0 to 100: weak, normal and good.
  const Case cases[] = {{-90, IDI_WEAK}, {-20, IDI_NORMAL}, {60, IDI_GOOD}};
  const std::string adapter = "name = Qentra 802.11n Wireless LAN Card\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    std::string scenario = Scenario(10);
    // Splices the offset line into the adapter section, right after its name line.
    scenario.replace(scenario.find(adapter), adapter.size(),
                     adapter + "signal_percent_offset = " + std::to_string(c.offset) + "\n");
    AppMachine each;
    each.LoadScenario(scenario);
    each.StoreProfile(qe::test::Wpa2PskProfile("Office", "Qentra-Office", "Qentra-Office-2026"),
                      true);
    each.Start("-S");
    each.AdvanceBy(20000);
    ASSERT_EQ(each.LinkStatus().status, 3u);
    const auto tray = each.TrayIconOf(each.Agent());
    ASSERT_TRUE(tray.has_value());
    EXPECT_EQ(tray->icon, c.icon);
  }
}

TEST_F(ConnectionTest, ALostLinkIsRetriedAfterTheRetryPeriod) {
  StartWith(9, qe::test::Wpa2PskProfile("Office", "Qentra-Office", "Qentra-Office-2026"));
  machine.AdvanceBy(10000);
  ASSERT_EQ(machine.LinkStatus().status, 3u);
  // Cleared so that the ordered check below sees only lines from the loss onwards.
  machine.ClearDebugLines();
  ASSERT_TRUE(machine.LoseLink());
  machine.AdvanceBy(1000);
  // One second after the loss the link is down, and the retry has not yet restored it.
  EXPECT_NE(machine.LinkStatus().status, 3u);
  machine.AdvanceBy(20000);
  EXPECT_TRUE(LinesInOrder(
      machine.DebugLines(),
      {"[QeUI] >>QS_CBS_AU_STATUS_LINK_DOWN<<\n", "[QeUI] CHideDlg::OnTimer() - TIMER_HIDE_DLG_RETRY_CON\n",
       "[QeUI] CHideDlg::OnTimer() - wLanStatus.status is QeStatus_Disconnected, set bRetry as TRUE\n",
       "[QeUI] CHideDlg::OnTimer() ------ Retry connection ------\n",
       "[QeUI] CHideDlg::OnTimer() - call InitCard_SetOidFromReg(), bSetAdvance = TRUE\n",
       "[QeUI] call QEWL_SetWLANProfile()\n", "[QeUI] >>QS_CBS_AU_STATUS_MEDIA_CONNECT<<\n"}));
  EXPECT_EQ(machine.LinkStatus().status, 3u);
  // Connected to the profile's own network, the retry leaves the link alone.
  machine.ClearDebugLines();
  // With the link up to its own network, another 30 s must produce no retry line.
  machine.AdvanceBy(30000);
  EXPECT_FALSE(machine.HasDebugLine("[QeUI] CHideDlg::OnTimer() ------ Retry connection ------\n"));
}

TEST_F(ConnectionTest, ResumeWaitsForASlowDriverFiveTimesThenScans) {
  StartWith(9, qe::test::Wpa2PskProfile("Office", "Qentra-Office", "Qentra-Office-2026"));
  machine.AdvanceBy(10000);
  ASSERT_EQ(machine.LinkStatus().status, 3u);
  ASSERT_TRUE(machine.Suspend());
  machine.Post(machine.Agent(), WM_POWERBROADCAST, PBT_APMSUSPEND, 0);
  // The machine stays suspended for a minute before it resumes.
  machine.AdvanceBy(60000);
  machine.ClearDebugLines();
  // Resume(60000) gives a driver that is slow to report ready; the next test's Resume(0) has it
  // ready at once.
  ASSERT_TRUE(machine.Resume(60000));
  machine.Post(machine.Agent(), WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC, 0);
  machine.AdvanceBy(15000);
  // One first check timer of 1 s, then five rechecks of 2 s each. After the fifth the agent stops
  // waiting and scans anyway.
  EXPECT_EQ(machine.CountDebugLines(
                "[QeUI] call SetTimer(), TIMER_HIDE_DLG_CHECK_INI_AFTER_RESUME, 1sec\n"),
            1u);
  EXPECT_EQ(machine.CountDebugLines(
                "[QeUI] call SetTimer(), TIMER_HIDE_DLG_CHECK_INI_AFTER_RESUME, 2sec\n"),
            5u);
  EXPECT_TRUE(machine.HasDebugLine(
      "[QeUI] Query driver init state is true or query retry count reaches limit, call "
      "RescanBssidList()\n"));

  // Once the driver answers, the previous profile is connected again.
  machine.AdvanceBy(60000);
  EXPECT_EQ(machine.LinkStatus().status, 3u);
}

TEST_F(ConnectionTest, ResumeWithTheDriverReadyScansAtOnceAndReconnects) {
  StartWith(9, qe::test::Wpa2PskProfile("Office", "Qentra-Office", "Qentra-Office-2026"));
  machine.AdvanceBy(10000);
  ASSERT_TRUE(machine.Suspend());
  machine.Post(machine.Agent(), WM_POWERBROADCAST, PBT_APMSUSPEND, 0);
  machine.AdvanceBy(5000);
  machine.ClearDebugLines();
  ASSERT_TRUE(machine.Resume(0));
  machine.Post(machine.Agent(), WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC, 0);
  // Checked before any simulated time passes after the posted resume.
  EXPECT_TRUE(machine.HasDebugLine(
      "[QeUI] Query driver init state is true, call DelayTime(1000) before scan\n"));
  machine.AdvanceBy(15000);
  EXPECT_EQ(machine.LinkStatus().status, 3u);
  EXPECT_TRUE(machine.HasDebugLine("[QeUI] --> CHideDlg::ConnectAfterResume\n"));
}

TEST_F(ConnectionTest, AnAdapterRemovedAndBackIsInitialisedAgain) {
  machine.UseTestWindow();
  StartWith(9, qe::test::OpenProfile("Guest", "Guest WiFi"), "");
  machine.AdvanceBy(10000);
  ASSERT_EQ(machine.LinkStatus().status, 3u);
  machine.ClearDebugLines();
  // Adapter 0 is pulled out while the link is up.
  ASSERT_TRUE(machine.SetAdapterPresent(0, false));
  machine.AdvanceBy(1000);
  const auto calls = machine.WindowCalls();
  // The configuration window is deleted together with the adapter's state.
  EXPECT_NE(std::find(calls.begin(), calls.end(), "delete"), calls.end());
  EXPECT_TRUE(machine.HasDebugLine("[QeUI] ProcDetectDeviceRemoval() - delete m_pQeUI\n"));
  auto tray = machine.TrayIconOf(machine.Agent());
  ASSERT_TRUE(tray.has_value());
  EXPECT_EQ(tray->icon, 225);
  // Timer 1 looks for the adapter every 2 seconds.
  machine.ClearDebugLines();
  machine.AdvanceBy(10000);
  // 10 s at one detection every 2 s gives at least five detection passes.
  EXPECT_GE(machine.CountDebugLines("[QeUI] --> CHideDlg::DetectAdapter\n"), 5u);

  machine.ClearDebugLines();
  ASSERT_TRUE(machine.SetAdapterPresent(0, true));
  machine.AdvanceBy(20000);
  // When the adapter returns, it is detected, the tray icon is changed and InitCard runs again,
  // which restores the link.
  EXPECT_TRUE(LinesInOrder(machine.DebugLines(),
                           {"[QeUI] ProcDetectDeviceRemoval() - QEWL_IsDeviceExist() return TRUE\n",
                            "[QeUI] ProcDetectDeviceRemoval() - call ModifyTaskBar(IDI_LOST)\n",
                            "[QeUI] --> CHideDlg::InitCard\n"}));
  EXPECT_EQ(machine.LinkStatus().status, 3u);
  // The configuration window is not opened again.
  EXPECT_EQ(machine.FindWindow("Qentra Wireless Utility"), nullptr);
}

// An access point that advertises a push-button WPS registrar. WPS tests append it to the common
// scenario.
constexpr const char* kPushButtonAp = R"(
[network]
bssid = 0A:1A:2B:00:00:21
ssid = Home-Net
channel = 1
security = wpa2-psk
passphrase = "sesame-open-2026"
wps_selected_registrar = yes
wps_password_id = push-button
)";

TEST_F(ConnectionTest, TheWpsButtonBringsACredentialThatTheAgentConnects) {
  machine.UseTestWindow();
  machine.LoadScenario(Scenario(9) + kPushButtonAp);
  utility_ = machine.Start();
  machine.RunStartUp();
  machine.ClearDebugLines();
  ASSERT_TRUE(machine.PressWpsButton());
  machine.AdvanceBy(15000);
  const auto calls = machine.WindowCalls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "WpsPage.UpdateStatus"), calls.end());
  // The WPS page shows the received credential at index 0, and the agent then queues it as a WPS
  // action and connects it.
  EXPECT_NE(std::find(calls.begin(), calls.end(), "WpsPage.ShowProfileIndex 0"), calls.end());
  EXPECT_TRUE(LinesInOrder(machine.DebugLines(),
                           {"[QeUI] --> CHideDlg::ConnectWpsProfile\n",
                            "[QeUI] Insert WPS profile type action!\n",
                            "[QeUI] ACTION TYPE is actionTypeWPSProfile and SW Radio ON\n",
                            "[QeUI] >>QS_CBS_AU_STATUS_MEDIA_CONNECT<<\n"}));
  EXPECT_EQ(SsidOf(machine.LinkStatus()), "Home-Net");
  EXPECT_EQ(machine.LinkStatus().status, 3u);
}

TEST_F(ConnectionTest, AFailedWpsRunStopsThePolling) {
  // Two access points wait for a push button: the run cannot choose.
  machine.LoadScenario(Scenario(9) + kPushButtonAp +
                       "[network]\nbssid = 0A:1A:2B:00:00:22\nssid = Other\nchannel = 1\n"
                       "wps_selected_registrar = yes\nwps_password_id = push-button\n");
  utility_ = machine.Start("-S");
  machine.RunStartUp();
  ASSERT_TRUE(machine.PressWpsButton());
  machine.AdvanceBy(30000);
  // Polling goes on while the run looks (0x101); the walk time ends it.
  machine.ClearCallLog();
  machine.AdvanceBy(1000);
  EXPECT_GE(machine.CountCalls("QEWL_QueryWPSStatus"), 4u);
  // After a further 120 s the polling has stopped, so five more seconds see no query.
  machine.AdvanceBy(120000);
  machine.ClearCallLog();
  machine.AdvanceBy(5000);
  EXPECT_EQ(machine.CountCalls("QEWL_QueryWPSStatus"), 0u);
}

TEST_F(ConnectionTest, AThousandLostLinksAreRetriedWithoutTheQueueGrowing) {
  // RetryConnectTimer=1 replaces SetUp's 10, so each cycle's retry comes sooner.
  machine.WriteSettings("[Settings]\nDebugMode=0\n[Advance]\nRetryConnectTimer=1\n");
  StartWith(9, qe::test::OpenProfile("Guest", "Guest WiFi"));
  machine.AdvanceBy(5000);
  int reconnected = 0;
  // The loop breaks at the first cycle that does not reconnect within 20 s, so `reconnected`
  // counts consecutive successes.
  for (int cycle = 0; cycle < 1000; ++cycle) {
    if (machine.LinkStatus().status != 3) break;
    machine.LoseLink();
    if (!machine.AdvanceUntil([&] { return machine.LinkStatus().status == 3; }, 20000)) break;
    ++reconnected;
    // After each reconnect at most one action may still be waiting, so retries do not pile up.
    EXPECT_LE(g_pHideDlg->Queue().Size(), 1u);
  }
  EXPECT_EQ(reconnected, 1000);
  // Once the last cycle has connected, the queue is empty.
  EXPECT_TRUE(g_pHideDlg->Queue().Empty());
  machine.Exit(*utility_);
}

}  // namespace
