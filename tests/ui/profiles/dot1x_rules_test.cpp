// The 802.1X page's rules that need no window: the identity page's arrangement on a newer
// system, the machine identity, the PAC list and a certificate's expiry.
#include <gtest/gtest.h>

#include <string>

#include "platform/headless/harness.h"
#include "ui/profiles/cert_store_list.h"
#include "ui/profiles/dot1x_arrangement.h"
#include "ui/profiles/machine_identity.h"
#include "ui/profiles/pac_list.h"
#include "ui/profiles/page_8021x_dlg.h"

namespace {

using P = CPage8021XDlg;
using dot1x::ModeRadios;

// Each row gives the EAP method, its inner method and the checked password mode, then the
// arrangement Arrange must return for them; the rows cover every arrangement of radios the page
// has.
TEST(Dot1xArrangement, FollowsTheMethodInnerMethodAndPasswordMode) {
  constexpr int kNone = dot1x::kNoMode, kToken = dot1x::kSoftToken;
  constexpr int kStatic = dot1x::kStaticPassword, kWindows = dot1x::kWindowsLogon;
  struct Case {
    int method, inner, mode;
    bool disableIdMode, identity, password;
    ModeRadios radios;
    bool tokenEnabled;
    // The mode the arrangement checks in place of the given one; kNone means the given check
    // stands.
    int checkMode;
  };
  const Case cases[] = {
      {P::EAP_PEAP, P::INNER_PEAP_MSCHAP2, kStatic, true, true, true, ModeRadios::kHidden, true,
       kNone},
      {P::EAP_PEAP, P::INNER_PEAP_TLS, kStatic, true, true, false, ModeRadios::kHidden, true,
       kNone},
      {P::EAP_TLS, 0, kStatic, false, true, false, ModeRadios::kHidden, true, kNone},
      {P::EAP_TTLS, 3, kToken, false, true, false, ModeRadios::kHidden, true, kNone},
      {P::EAP_MD5, 0, kStatic, false, true, true, ModeRadios::kHidden, true, kNone},
      // Generic Token Card and LEAP: identity and password only for a static password; none
      // checked counts as static.
      {P::EAP_PEAP, P::INNER_PEAP_GTC, kToken, true, false, false, ModeRadios::kFourShown, true,
       kNone},
      {P::EAP_PEAP, P::INNER_PEAP_GTC, kNone, true, true, true, ModeRadios::kFourShown, true,
       kNone},
      {P::EAP_LEAP, 0, kWindows, true, false, false, ModeRadios::kFourShown, false, kNone},
      {P::EAP_LEAP, 0, kStatic, true, true, true, ModeRadios::kFourShown, false, kNone},
      // LEAP has no soft token: a checked one becomes a static password.
      {P::EAP_LEAP, 0, kToken, true, true, true, ModeRadios::kFourShown, false, kStatic},
      // EAP-FAST by its provisioning method.
      {P::EAP_FAST, P::INNER_PEAP_MSCHAP2, kToken, false, true, true, ModeRadios::kTwoShown,
       true, kStatic},
      {P::EAP_FAST, P::INNER_PEAP_TLS, kStatic, false, false, true, ModeRadios::kHidden, true,
       kNone},
      {P::EAP_FAST, P::INNER_PEAP_GTC, kToken, false, false, true, ModeRadios::kFourShown, true,
       kNone},
  };
  for (const Case& c : cases) {
    // Names the failing row, since the expectations below carry no row of their own.
    SCOPED_TRACE(testing::Message() << "method " << c.method << " inner " << c.inner << " mode "
                                    << c.mode);
    const dot1x::Arrangement a = dot1x::Arrange(c.method, c.inner, c.mode);
    EXPECT_EQ(a.disableIdentityMode, c.disableIdMode);
    EXPECT_EQ(a.identity, c.identity);
    EXPECT_EQ(a.password, c.password);
    EXPECT_EQ(a.radios, c.radios);
    EXPECT_EQ(a.softTokenEnabled, c.tokenEnabled);
    EXPECT_EQ(a.checkMode, c.checkMode);
  }
}

TEST(MachineIdentity, LeavesOutAnUnsetDomainAndFitsTheIdentityField) {
  EXPECT_EQ(MachineIdentity("WS-17", "corp.example"), "host/WS-17.corp.example");
  EXPECT_EQ(MachineIdentity("WS-17", ""), "host/WS-17");
  // Host and domain of 100 characters each would make 206 characters, more than the identity field
  // takes, so the result is cut to 127.
  const std::string identity = MachineIdentity(std::string(100, 'n'), std::string(100, 'd'));
  EXPECT_EQ(identity.size(), 127u);
  // The cut falls in the domain: "host/", the 100-character name and the dot take 106 characters,
  // which leaves 21 of the domain's.
  EXPECT_EQ(identity.substr(0, 106), "host/" + std::string(100, 'n') + ".");

  // From the machine: a DNS domain that is not set adds neither its name nor a dot.
  headless::Harness machine;
  machine.SetComputerName("WS-17");
  // With a computer name set and no USERDNSDOMAIN in the environment, the identity ends at the
  // name.
  EXPECT_EQ(MachineIdentity(), "host/WS-17");
  machine.SetEnvironmentVariable("USERDNSDOMAIN", "corp.example");
  EXPECT_EQ(MachineIdentity(), "host/WS-17.corp.example");
}

std::string PathOf(const PAC_ENTRY& entry) { return entry.chFilePath; }

// Sixty names are offered; the list keeps them in order until it is full, so f49 is its last
// entry.
TEST(PacList, HoldsFiftyDistinctPathsAndRemovesByPosition) {
  CPacList list;
  std::vector<std::string> names;
  for (int i = 0; i < 60; ++i) names.push_back("f" + std::to_string(i) + ".pac");
  // Each entry's path is the folder and the name joined by a backslash, and its file name is the
  // name alone.
  list.AssignFiles("C:\\Keys", names);
  ASSERT_EQ(list.Count(), CPacList::kMaxEntries);
  EXPECT_EQ(PathOf(list.Entries().back()), "C:\\Keys\\f49.pac");
  EXPECT_STREQ(list.Entries().front().chFileName, "f0.pac");
  EXPECT_EQ(list.Add("C:\\Other\\new.pac"), CPacList::AddResult::kFull);

  // Remove returns the path it took out; a position past the end returns an empty string and
  // leaves the count alone.
  EXPECT_EQ(list.Remove(1), "C:\\Keys\\f1.pac");
  EXPECT_EQ(list.Remove(CPacList::kMaxEntries), "");
  EXPECT_EQ(list.Count(), CPacList::kMaxEntries - 1);
  // A listed path, whatever its case, is not added twice.
  EXPECT_EQ(list.Add("c:\\keys\\F0.PAC"), CPacList::AddResult::kPresent);
  EXPECT_EQ(list.Add("C:\\Other\\new.pac"), CPacList::AddResult::kAdded);
  EXPECT_STREQ(list.Entries().back().chFileName, "new.pac");

  // After f1 was removed, position 2 holds f3.
  list.Select(2);
  EXPECT_EQ(list.SelectedPath(), "C:\\Keys\\f3.pac");
  // A negative position selects nothing, and the selected path is then empty.
  list.Select(-1);
  EXPECT_EQ(list.SelectedPath(), "");
}

TEST(CertExpired, ComparesTheExpirationDayWithToday) {
  headless::Harness machine;  // the clock reads 2026-12-11
  // The text is copied into the entry's fixed field, cut to its size.
  const auto expires = [](const char* text) {
    CERT_ENTRY entry{};
    std::snprintf(entry.chExpiration, sizeof entry.chExpiration, "%s", text);
    return CertExpired(entry);
  };
  // Any day before the clock's day is expired, even by one day.
  EXPECT_TRUE(expires("2026/12/10"));
  // A time after the date does not change the outcome: only the day is compared.
  EXPECT_TRUE(expires("2025/12/31 23:59:59"));
  EXPECT_FALSE(expires("2026/12/11"));
  EXPECT_FALSE(expires("2049/12/31"));
  // Text that reads as no date at all counts as not expired.
  EXPECT_FALSE(expires(""));
  EXPECT_FALSE(expires("never"));
}

}  // namespace
