/*
 * Each test hands scenario text to AppMachine::ScenarioError and checks the exact message it
 * returns; an empty message means the text loaded. Each table pairs a small scenario with the one
 * error expected, in the form "line N: ...". A fault in a single key is reported on that key's
 * line. A check that needs a whole section, such as a missing key, a clash between keys or a
 * duplicate, is reported on that section's header line. The last tests load the example scenario
 * files and a text full of comments and escapes, all of which must load cleanly.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/app_machine.h"

namespace {

using qe::test::AppMachine;

TEST(Scenario, ProblemsAreReportedWithTheirLine) {
  // One machine checks every case, since each call to ScenarioError is given its own whole text.
  AppMachine machine;
  struct Case {
    const char* text;
    const char* error;
  };
  // The quoted cases show that a value may be wrapped in double quotes with backslash escapes, and
  // that \x must be followed by exactly two hexadecimal digits. Anything but comment text after
  // the closing quote is an error.
  const Case cases[] = {
      {"os = 10\n", "line 1: a value before the first [section]"},
      {"[machine\n", "line 1: missing ']'"},
      {"# comment\n[machine]\nos\n", "line 3: missing '='"},
      {"[machine]\n = 3\n", "line 2: a value without a key"},
      {"[machine]\noss = 10\n", "line 2: unknown key 'oss' in [machine]"},
      {"[machine]\nos = ten\n", "line 2: bad value 'ten' for os"},
      {"[machine]\nadmin = maybe\n", "line 2: bad value 'maybe' for admin"},
      {"[planet]\n", "line 1: unknown section [planet]"},
      {"[adapter]\nkind = 1\n", "line 1: an [adapter] needs a name"},
      {"[adapter]\nname = \"open\n", "line 2: the quote is not closed"},
      {"[adapter]\nname = \"a\\q\"\n", "line 2: unknown escape \\q"},
      {"[adapter]\nname = \"a\\x4\"\n", "line 2: \\x needs two hexadecimal digits"},
      {"[adapter]\nname = \"a\" b\n", "line 2: text after the closing quote"},
  };
  for (const Case& c : cases) {
    // Streaming the text into the failure message tells which table entry failed, since the loop
    // gives no other clue.
    EXPECT_EQ(machine.ScenarioError(c.text), c.error) << c.text;
  }
  // A 64-character name is refused as a bad value on its own line, so the longest name accepted is
  // at most 63 characters. The exact limit is not pinned down here.
  EXPECT_EQ(machine.ScenarioError("[adapter]\nname = " + std::string(64, 'n') + "\n"),
            "line 2: bad value '" + std::string(64, 'n') + "' for name");
}

// Covers the value checks and the rules between keys in the adapter, scan, network, crowd and
// profile sections.
TEST(Scenario, AdapterScanAndNetworkProblemsAreReportedWithTheirLine) {
  AppMachine machine;
  const std::string net = "[network]\nbssid = 0A:00:00:00:00:01\n";
  struct Case {
    std::string text;
    std::string error;
  };
  const Case cases[] = {
      {"[adapter]\nname = A\nmac = 00:11:22:33:44\n", "line 3: bad value '00:11:22:33:44' for mac"},
      {"[adapter]\nname = A\ndevice_model = 9\n", "line 3: bad value '9' for device_model"},
      {"[adapter]\nname = A\nfirmware_version = 4\n", "line 3: bad value '4' for firmware_version"},
      {"[adapter]\nname = A\nsupports_11n = no\nwireless_mode = 8\n",
       "line 1: wireless mode 8 needs supports_11n"},
      {"[adapter]\nname = A\nsupports_11a = no\nsupports_11n = no\nwireless_mode = 2\n",
       "line 1: wireless mode 2 needs supports_11a"},
      {"[adapter]\nname = A\ndevice_model = 3\ncountry_region_5 = 12\n",
       "line 1: country_region_5 12 is not a region of device model 3"},
      {"[adapter]\nname = A\ncountry_region_24 = 8\n",
       "line 1: country_region_24 8 is not a region of device model 5"},
      {"[scan]\ntime_ms = -1\n", "line 2: bad value '-1' for time_ms"},
      {"[network]\nssid = x\nchannel = 6\n", "line 1: a [network] needs a bssid"},
      {net, "line 1: a [network] needs a channel"},
      {"[network]\nbssid = 01:00:5E:00:00:01\nchannel = 6\n", "line 1: a bssid is not a group address"},
      {net + "channel = 15\n", "line 3: bad value '15' for channel"},
      {net + "channel = 37\n", "line 3: bad value '37' for channel"},
      {net + "ssid = " + std::string(33, 's') + "\n",
       "line 3: bad value '" + std::string(33, 's') + "' for ssid"},
      {net + "channel = 6\nsecurity = wpa3\n", "line 4: bad value 'wpa3' for security"},
      {net + "channel = 6\nrates = 1b 7\n", "line 4: bad value '1b 7' for rates"},
      {net + "channel = 36\nrates = 1b 6 54\n", "line 1: a 5 GHz network has no 802.11b rates"},
      {net + "channel = 6\nsecurity = wpa-none\n", "line 1: wpa-none is for ad hoc networks"},
      {net + "channel = 6\npairwise = ccmp\n",
       "line 1: pairwise and group need a WPA, WPA2 or WAPI security"},
      {net + "channel = 6\nsecurity = wapi-psk\npairwise = tkip\n",
       "line 1: WAPI uses sms4 and only WAPI does"},
      {net + "channel = 6\nsecurity = wpa2-psk\ngroup = sms4\n",
       "line 1: WAPI uses sms4 and only WAPI does"},
      {net + "channel = 11\nht_secondary = above\n", "line 1: channel 11 has no secondary channel above"},
      {net + "channel = 6\nht_width = 20\nht_secondary = below\n",
       "line 1: ht_secondary needs ht_width 40"},
      {net + "channel = 6\nht_mcs = 3-1\n", "line 4: bad value '3-1' for ht_mcs"},
      {net + "channel = 6\nwps_uuid = 0011\n", "line 4: bad value '0011' for wps_uuid"},
      {net + "channel = 6\nvendor = 00:50\n", "line 4: bad value '00:50' for vendor"},
      {net + "channel = 6\nelements = 00 0\n", "line 4: bad value '00 0' for elements"},
      {net + "channel = 6\n" + net + "channel = 1\n", "line 4: a second network with the same bssid"},
      {"[crowd]\ncount = 3\n", "line 1: [crowd] needs count and first_bssid"},
      {"[crowd]\ncount = 3\nfirst_bssid = 0C:00:00:00:00:01\nrssi = -40 -90\n",
       "line 4: bad value '-40 -90' for rssi"},
      // The second network of the crowd gets the second channel.
      {"[crowd]\ncount = 3\nfirst_bssid = 0C:00:00:00:00:01\nchannels = 1 15\n",
       "line 1: bad value '15' for channel"},
      {net + "channel = 6\n[crowd]\ncount = 2\nfirst_bssid = 0A:00:00:00:00:00\n",
       "line 4: a second network with the same bssid"},
      {"[profile]\nssid = Home\n", "line 1: a [profile] needs a name"},
      {"[profile]\nname = Home\nsecurity = wpa2-psk\n",
       "line 1: a wpa-psk or wpa2-psk profile needs a passphrase"},
      {"[profile]\nname = Home\npassphrase = short\n", "line 3: bad value 'short' for passphrase"},
      {"[profile]\nname = Home\ncipher = tkip\n",
       "line 1: cipher needs a wpa-psk or wpa2-psk security"},
      {"[profile]\nname = Home\n[profile]\nname = HOME\n",
       "line 3: a second profile with the same name"},
      {"[profile]\nname = A\nactive = yes\n[profile]\nname = B\nactive = yes\n",
       "line 4: a second active profile"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(machine.ScenarioError(c.text), c.error) << c.text;
  }
}

TEST(Scenario, KeyAccountAndModeProblemsAreReportedWithTheirLine) {
  AppMachine machine;
  const std::string net = "[network]\nbssid = 0A:00:00:00:00:01\nchannel = 6\n";
  struct Case {
    std::string text;
    std::string error;
  };
  const Case cases[] = {
      {net + "security = wpa2-psk\npassphrase = short\n", "line 5: bad value 'short' for passphrase"},
      {net + "security = wpa2-psk\npsk = 00112233\n", "line 5: bad value '00112233' for psk"},
      {net + "security = wpa2-psk\npassphrase = long-enough\npsk = " + std::string(64, 'a') + "\n",
       "line 1: passphrase and psk are two forms of one key: give one"},
      {net + "security = wpa2-enterprise\npassphrase = long-enough\n",
       "line 1: passphrase and psk need a personal (pre-shared key) security"},
      {net + "security = wep\nwep_key = 1234567\n", "line 5: bad value '1234567' for wep_key"},
      {net + "security = wep\nwep_key_index = 5\n", "line 5: bad value '5' for wep_key_index"},
      {net + "wep_key = 12345\n", "line 1: wep_key, wep_key_index and wep_auth need security wep"},
      {net + "security = wep\nwep_auth = 802.1x\nwep_key = 12345\n",
       "line 1: a WEP network with 802.1X takes its keys from the authentication, not wep_key"},
      {net + "auth_server = down\n", "line 4: bad value 'down' for auth_server"},
      {net + "subnet = 10.0.0.1/24\n", "line 4: bad value '10.0.0.1/24' for subnet"},
      {net + "subnet = 10.0.0.0/30\n", "line 4: bad value '10.0.0.0/30' for subnet"},
      {"[account]\npassword = x\n", "line 1: an [account] needs an identity"},
      {"[account]\nidentity = a\nmethods = peap kerberos\n",
       "line 3: bad value 'peap kerberos' for methods"},
      {"[adapter]\nname = A\nop_mode = router\n", "line 3: bad value 'router' for op_mode"},
      {"[adapter]\nname = A\nsupports_ap_mode = no\nstored_op_mode = ap-client\n",
       "line 1: an access-point mode needs supports_ap_mode"},
      {"[adapter]\nname = A\nhosted_peers = 02:00:00:00:00:01 02:00\n",
       "line 3: bad value '02:00:00:00:00:01 02:00' for hosted_peers"},
      {"[machine]\ninstaller_config_tool = 2\n", "line 2: bad value '2' for installer_config_tool"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(machine.ScenarioError(c.text), c.error) << c.text;
  }
}

// Each example file is read whole from the source tree. The emptiness check catches a missing or
// unreadable file, which would otherwise reach ScenarioError as empty text.
TEST(Scenario, TheExampleScenariosLoad) {
  AppMachine machine;
  for (const char* name : {"every-security", "crowded-floor"}) {
    std::ifstream file(QE_SOURCE_DIR "/dazedud/scenarios/" + std::string(name) + ".scenario");
    // The extra parentheses around the first iterator stop this line from being parsed as a
    // function declaration.
    const std::string text((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    ASSERT_FALSE(text.empty()) << name;
    EXPECT_EQ(machine.ScenarioError(text), "") << name;
  }
}

// The text shows the accepted comment forms: ';' and '#' at the start of a line, '#' after a
// value, and trailing blanks after a header and after a value. A '#' inside quotes stays part of
// the name, and \x pairs and \" give raw bytes and quotes.
TEST(Scenario, QuotedValuesCarryExactBytesAndCommentsAreSkipped) {
  AppMachine machine;
  EXPECT_EQ(machine.ScenarioError("; a comment\n"
                                  "[machine]   \n"
                                  "os = 12   # the hosted-network generation\n"
                                  "[adapter]\n"
                                  "name = \"Caf\\xC3\\xA9 #1 \\\"card\\\"\"  # quoted\n"),
            "");
}

}  // namespace
