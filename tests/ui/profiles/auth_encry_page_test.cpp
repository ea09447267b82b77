// The authentication and encryption page as the user drives it: its menus on each system, the
// items a menu request greys, and what choosing a method, an encryption or the 802.1X box does
// to the page's controls and to its host's tabs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/profiles/auth_encry_page_fixture.h"

namespace {

using qe::test::g_fakeAdapter;
using P = CPageAuthEncryDlg;

// Reduces a shown menu to its command ids in menu order, so a whole menu can be compared with a
// row's expected list in one EXPECT_EQ; an empty menu gives an empty vector.
std::vector<int> Commands(const std::vector<plat::MenuItemState>& items) {
  std::vector<int> commands;
  for (const plat::MenuItemState& item : items) commands.push_back(item.command);
  return commands;
}

// Returns the first item with the given command, or nullptr when the menu did not list it. Callers
// that dereference the result directly assume the item is listed, so a missing item ends the test
// with a crash rather than a failure.
const plat::MenuItemState* ItemOf(const std::vector<plat::MenuItemState>& items, int command) {
  for (const plat::MenuItemState& item : items) {
    if (item.command == command) return &item;
  }
  return nullptr;
}

// TEST_F names its fixture by an unqualified class name, so this empty subclass brings the
// header's fixture into this namespace under the same name.
class AuthEncryPageTest : public qe::test::AuthEncryPageTest {};

TEST_F(AuthEncryPageTest, MenusListTheMethodsOfTheSystemAndTheAdapter) {
  struct Row {
    std::int32_t os;
    bool wapi;
    std::uint32_t kind;
    std::vector<int> auth, encry;
  };
  // Each row pairs a system generation, WAPI support and adapter kind with the exact menus
  // expected. For example, generation 10 with WAPI lists CCKM and both WAPI items, while
  // generation 8 without WAPI lists LEAP and WPA-None instead. The two rows with kind 4 are the
  // only ones whose encryption menu holds the MFP items.
  const Row rows[] = {
      {10, true, 4,
       {P::ID_AUTH_OPEN, P::ID_AUTH_SHARED, P::ID_AUTH_WPA, P::ID_AUTH_WPA_PSK, P::ID_AUTH_WPA2,
        P::ID_AUTH_WPA2_PSK, P::ID_AUTH_CCKM, P::ID_AUTH_WAPI_PSK, P::ID_AUTH_WAPI_CERT},
       {P::ID_ENCRY_NONE, P::ID_ENCRY_WEP, P::ID_ENCRY_TKIP, P::ID_ENCRY_AES,
        P::ID_ENCRY_TKIP_MFP, P::ID_ENCRY_AES_MFP, P::ID_ENCRY_SMS4}},
      {10, false, 3,
       {P::ID_AUTH_OPEN, P::ID_AUTH_SHARED, P::ID_AUTH_WPA, P::ID_AUTH_WPA_PSK, P::ID_AUTH_WPA2,
        P::ID_AUTH_WPA2_PSK, P::ID_AUTH_CCKM},
       {P::ID_ENCRY_NONE, P::ID_ENCRY_WEP, P::ID_ENCRY_TKIP, P::ID_ENCRY_AES}},
      {8, true, 0,
       {P::ID_AUTH_OPEN, P::ID_AUTH_SHARED, P::ID_AUTH_WPA, P::ID_AUTH_WPA_PSK, P::ID_AUTH_WPA2,
        P::ID_AUTH_WPA2_PSK, P::ID_AUTH_WPA_NONE, P::ID_AUTH_WAPI_PSK, P::ID_AUTH_WAPI_CERT},
       {P::ID_ENCRY_NONE, P::ID_ENCRY_WEP, P::ID_ENCRY_TKIP, P::ID_ENCRY_AES, P::ID_ENCRY_SMS4}},
      {8, false, 4,
       {P::ID_AUTH_OPEN, P::ID_AUTH_SHARED, P::ID_AUTH_LEAP, P::ID_AUTH_WPA, P::ID_AUTH_WPA_PSK,
        P::ID_AUTH_WPA2, P::ID_AUTH_WPA2_PSK, P::ID_AUTH_WPA_NONE},
       {P::ID_ENCRY_NONE, P::ID_ENCRY_WEP, P::ID_ENCRY_TKIP, P::ID_ENCRY_AES,
        P::ID_ENCRY_TKIP_MFP, P::ID_ENCRY_AES_MFP}},
  };
  // Open recreates the pages on each pass, so the values set just before it take effect. Nothing
  // resets these globals between rows, which is why every row sets all three.
  for (const Row& row : rows) {
    SCOPED_TRACE("os " + std::to_string(row.os) + " wapi " + std::to_string(row.wapi));
    g_fakeAdapter.os = row.os;
    DAZEDUD.SupportWAPI = row.wapi;
    DAZEDUD.adapter.nAdapterKind = row.kind;
    ASSERT_NO_FATAL_FAILURE(Open());
    // The auth menu is kept because its item texts are checked below as well as its commands.
    const std::vector<plat::MenuItemState> auth = MenuOf(P::IDC_AUTH);
    EXPECT_EQ(Commands(auth), row.auth);
    EXPECT_EQ(Commands(MenuOf(P::IDC_ENCRY)), row.encry);
    // Below generation 10 WPA and WPA2 say that they carry CCKM, and so does the button.
    const std::string suffix = row.os < 10 ? "(CCKM capable)" : "";
    // The generation-dependent suffix is checked on the WPA2 menu item and, after WPA is chosen,
    // on the button text as well.
    EXPECT_EQ(ItemOf(auth, P::ID_AUTH_WPA2)->text, "IDS_WPA2" + suffix);
    Choose(P::IDC_AUTH, P::ID_AUTH_WPA);
    EXPECT_EQ(Text(P::IDC_AUTH), "IDS_WPA" + suffix);
  }
}

// Ad hoc from generation 10: the menu offers open system and WPA2-PSK only (WPA2-PSK when the
// adapter supports it), and what it offers is what the choice keeps.
TEST_F(AuthEncryPageTest, AdhocOnNewerSystemsOffersOnlyWhatTheChoiceKeeps) {
  // Each pass reopens the pages on an ad hoc network (type 0). Greyed items count as not offered,
  // so the expected list holds only the commands a user could pick.
  for (const bool wpa2Aes : {true, false}) {
    SCOPED_TRACE(wpa2Aes ? "with ad hoc WPA2-AES" : "without");
    g_fakeAdapter.adhocWpa2Aes = wpa2Aes;
    DAZEDUD.SupportWAPI = 1;
    host.networkType = 0;
    ASSERT_NO_FATAL_FAILURE(Open());
    std::vector<int> offered;
    for (const plat::MenuItemState& item : MenuOf(P::IDC_AUTH)) {
      if (!item.Grayed()) offered.push_back(item.command);
    }
    const std::vector<int> expected =
        wpa2Aes ? std::vector<int>{P::ID_AUTH_OPEN, P::ID_AUTH_WPA2_PSK}
                : std::vector<int>{P::ID_AUTH_OPEN};
    EXPECT_EQ(offered, expected);
    // Every offered command is chosen through its menu in turn, and its text must show on the
    // button.
    for (const int command : offered) {
      Choose(P::IDC_AUTH, command);
      EXPECT_EQ(Text(P::IDC_AUTH), command == P::ID_AUTH_OPEN ? "IDS_OPENSYSTEM" : "IDS_WPA2PSK");
    }
  }
  // A command the menu greys still cannot take hold.
  Command(P::ID_AUTH_WPA);
  // The last pass ran without WPA2-AES and chose open system last. Sending the greyed WPA command
  // straight to the page must leave both the button text and the stored authentication at open.
  EXPECT_EQ(Text(P::IDC_AUTH), "IDS_OPENSYSTEM");
  EXPECT_EQ(Page().GetValues().authentication, P::AUTH_OPEN);
}

TEST_F(AuthEncryPageTest, AdapterWithoutWpaGreysEveryWpaItem) {
  g_fakeAdapter.wpaCapable = false;
  // wpaCapable stays false for both generations because g_fakeAdapter is reset only in SetUp.
  for (const std::int32_t os : {10, 8}) {
    g_fakeAdapter.os = os;
    ASSERT_NO_FATAL_FAILURE(Open());
    const std::vector<plat::MenuItemState> items = MenuOf(P::IDC_AUTH);
    for (const int command : {P::ID_AUTH_WPA, P::ID_AUTH_WPA_PSK, P::ID_AUTH_WPA2,
                              P::ID_AUTH_WPA2_PSK, P::ID_AUTH_WPA_NONE}) {
      // The generations list different WPA items (WPA-None only at 8), so unlisted commands are
      // skipped and only the listed ones must be grey.
      if (const plat::MenuItemState* item = ItemOf(items, command)) {
        EXPECT_TRUE(item->Grayed()) << "os " << os << " command " << command;
      }
    }
    EXPECT_FALSE(ItemOf(items, P::ID_AUTH_OPEN)->Grayed());
    EXPECT_FALSE(ItemOf(items, P::ID_AUTH_SHARED)->Grayed());
  }
}

TEST_F(AuthEncryPageTest, EncryptionMenuFollowsTheChosenMethod) {
  ASSERT_NO_FATAL_FAILURE(Open());
  // Opens and dismisses the encryption menu on each call, so the greyed list reflects the page's
  // state at that moment.
  const auto greyed = [this] {
    std::vector<int> commands;
    for (const plat::MenuItemState& item : MenuOf(P::IDC_ENCRY)) {
      if (item.Grayed()) commands.push_back(item.command);
    }
    return commands;
  };
  // Under the default open system the four WPA encryptions are grey; after WPA2 is chosen only
  // None and WEP are.
  EXPECT_EQ(greyed(), (std::vector<int>{P::ID_ENCRY_TKIP, P::ID_ENCRY_AES, P::ID_ENCRY_TKIP_MFP,
                                        P::ID_ENCRY_AES_MFP}));
  Choose(P::IDC_AUTH, P::ID_AUTH_WPA2);
  EXPECT_EQ(greyed(), (std::vector<int>{P::ID_ENCRY_NONE, P::ID_ENCRY_WEP}));
  Choose(P::IDC_ENCRY, P::ID_ENCRY_AES_MFP);
  EXPECT_EQ(Text(P::IDC_ENCRY), "IDS_AES_MFP");
  EXPECT_EQ(Page().GetValues().encryption, P::ENCRY_AES_MFP);
  // WPA2-PSK has no protected management frames: the encryption goes back to TKIP.
  Choose(P::IDC_AUTH, P::ID_AUTH_WPA2_PSK);
  EXPECT_EQ(Text(P::IDC_ENCRY), "IDS_TKIP");
  EXPECT_EQ(greyed(), (std::vector<int>{P::ID_ENCRY_NONE, P::ID_ENCRY_WEP, P::ID_ENCRY_TKIP_MFP,
                                        P::ID_ENCRY_AES_MFP}));
}

TEST_F(AuthEncryPageTest, WpaChecks8021XAndTakesTheEapMethodOffMd5) {
  ASSERT_NO_FATAL_FAILURE(Open());
  // MD5 is chosen first so that the switch to WPA must move the 802.1X page to PEAP, check the
  // hidden 802.1X box and turn the 802.1X tab on.
  dot1x->ChooseEapMethod(CPage8021XDlg::EAP_MD5);
  Choose(P::IDC_AUTH, P::ID_AUTH_WPA);
  EXPECT_EQ(dot1x->GetEapMethod(), CPage8021XDlg::EAP_PEAP);
  EXPECT_TRUE(ui->Checked(Item(P::IDC_USE_8021X)));
  EXPECT_FALSE(Visible(P::IDC_USE_8021X));
  EXPECT_FALSE(Visible(P::IDC_USE_8021X_LABEL));
  EXPECT_FALSE(Enabled(P::IDC_PSK));
  EXPECT_TRUE(WepControlsDisabled());
  EXPECT_EQ(Text(P::IDC_ENCRY), "IDS_TKIP");
  EXPECT_TRUE(host.dot1xTab);
  EXPECT_FALSE(host.wapiTab);
  // Another EAP method is left as it is.
  dot1x->ChooseEapMethod(CPage8021XDlg::EAP_TLS);
  // TLS survives the switch to WPA2, so only MD5 is replaced.
  Choose(P::IDC_AUTH, P::ID_AUTH_WPA2);
  EXPECT_EQ(dot1x->GetEapMethod(), CPage8021XDlg::EAP_TLS);
}

TEST_F(AuthEncryPageTest, PreSharedKeyMethodsEnableTheKeyAndDisableThe8021XTab) {
  DAZEDUD.SupportWAPI = 1;
  ASSERT_NO_FATAL_FAILURE(Open());
  struct Row {
    int command;
    bool pskEnabled, formatShown, dot1xTab, wapiTab;
  };
  const Row rows[] = {
      {P::ID_AUTH_WPA_PSK, true, false, false, false},
      {P::ID_AUTH_WAPI_PSK, true, true, false, false},
      {P::ID_AUTH_WAPI_CERT, false, false, false, true},
      {P::ID_AUTH_WPA2_PSK, true, false, false, false},
  };
  // Each row starts from WPA so that the row's command has to clear the checked box and the 802.1X
  // tab. Only WAPI-PSK shows the key format, and only the WAPI certificate turns on the WAPI tab.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.command);
    Choose(P::IDC_AUTH, P::ID_AUTH_WPA);  // the 802.1X box checked and the tab on first
    Choose(P::IDC_AUTH, row.command);
    EXPECT_EQ(Enabled(P::IDC_PSK), row.pskEnabled);
    EXPECT_EQ(Visible(P::IDC_PSK_FORMAT), row.formatShown);
    EXPECT_FALSE(ui->Checked(Item(P::IDC_USE_8021X)));
    EXPECT_FALSE(Visible(P::IDC_USE_8021X));
    EXPECT_EQ(host.dot1xTab, row.dot1xTab);
    EXPECT_EQ(host.wapiTab, row.wapiTab);
    EXPECT_TRUE(WepControlsDisabled());
  }
}

TEST_F(AuthEncryPageTest, OpenAndSharedFollowTheEncryptionAndThe8021XBox) {
  ASSERT_NO_FATAL_FAILURE(Open());
  // Open with None: no keys, no 802.1X.
  EXPECT_EQ(Text(P::IDC_AUTH), "IDS_OPENSYSTEM");
  EXPECT_EQ(Text(P::IDC_ENCRY), "IDS_NONE");
  EXPECT_TRUE(WepControlsDisabled());
  EXPECT_FALSE(Visible(P::IDC_USE_8021X));
  EXPECT_FALSE(Enabled(P::IDC_PSK));

  // Under open, WEP shows the 802.1X box but leaves the tab off until the box is checked.
  Choose(P::IDC_ENCRY, P::ID_ENCRY_WEP);
  EXPECT_TRUE(WepControlsEnabled());
  EXPECT_TRUE(Visible(P::IDC_USE_8021X));
  EXPECT_FALSE(host.dot1xTab);
  // 802.1X makes the WEP keys dynamic.
  ui->SetChecked(Item(P::IDC_USE_8021X), true);
  EXPECT_TRUE(host.dot1xTab);
  EXPECT_TRUE(WepControlsDisabled());
  ui->SetChecked(Item(P::IDC_USE_8021X), false);
  EXPECT_FALSE(host.dot1xTab);
  EXPECT_TRUE(WepControlsEnabled());

  ui->SetChecked(Item(P::IDC_USE_8021X), true);
  // The box is checked before None is chosen, so None must uncheck and hide it and take the tab
  // back.
  Choose(P::IDC_ENCRY, P::ID_ENCRY_NONE);
  EXPECT_FALSE(ui->Checked(Item(P::IDC_USE_8021X)));
  EXPECT_FALSE(Visible(P::IDC_USE_8021X));
  EXPECT_FALSE(host.dot1xTab);
  EXPECT_TRUE(WepControlsDisabled());

  // Shared has static keys: with None it takes WEP, its keys enabled, no 802.1X.
  Choose(P::IDC_AUTH, P::ID_AUTH_SHARED);
  // Starting from None, shared replaces it with WEP in both the button text and the stored value.
  EXPECT_EQ(Text(P::IDC_ENCRY), "IDS_WEP");
  EXPECT_EQ(Page().GetValues().encryption, P::ENCRY_WEP);
  EXPECT_TRUE(WepControlsEnabled());
  EXPECT_FALSE(Visible(P::IDC_USE_8021X));
  EXPECT_FALSE(host.dot1xTab);

  // Back from WPA to Open: its TKIP becomes None.
  Choose(P::IDC_AUTH, P::ID_AUTH_WPA);
  // WPA left TKIP and a checked box; open turns the encryption to None and clears both.
  Choose(P::IDC_AUTH, P::ID_AUTH_OPEN);
  EXPECT_EQ(Text(P::IDC_ENCRY), "IDS_NONE");
  EXPECT_FALSE(ui->Checked(Item(P::IDC_USE_8021X)));
  EXPECT_FALSE(host.dot1xTab);
}

TEST_F(AuthEncryPageTest, SharedDropsAn8021XBoxLeftCheckedUnderOpen) {
  ASSERT_NO_FATAL_FAILURE(Open());
  Choose(P::IDC_ENCRY, P::ID_ENCRY_WEP);
  ui->SetChecked(Item(P::IDC_USE_8021X), true);
  // The box is left checked under open with WEP. After the switch to shared, the values taken from
  // the page must report no 802.1X.
  Choose(P::IDC_AUTH, P::ID_AUTH_SHARED);
  EXPECT_FALSE(Page().TakeValues().use8021X);
  EXPECT_FALSE(host.dot1xTab);
  EXPECT_TRUE(WepControlsEnabled());
}

TEST_F(AuthEncryPageTest, CckmWithWepUses8021XWithDynamicKeys) {
  ASSERT_NO_FATAL_FAILURE(Open());
  // From the default None, CCKM brings WEP with the box checked and hidden, and the static keys
  // disabled.
  Choose(P::IDC_AUTH, P::ID_AUTH_CCKM);
  EXPECT_EQ(Text(P::IDC_ENCRY), "IDS_WEP");
  EXPECT_TRUE(ui->Checked(Item(P::IDC_USE_8021X)));
  EXPECT_FALSE(Visible(P::IDC_USE_8021X));
  EXPECT_TRUE(WepControlsDisabled());
  EXPECT_TRUE(host.dot1xTab);
  // A later change to AES keeps the 802.1X tab on.
  Choose(P::IDC_ENCRY, P::ID_ENCRY_AES);
  EXPECT_TRUE(host.dot1xTab);
}

TEST_F(AuthEncryPageTest, AdhocHidesThe8021XBox) {
  host.networkType = 0;
  ASSERT_NO_FATAL_FAILURE(Open());
  // On an ad hoc network, WEP enables the static keys, but neither the box nor its label shows and
  // the tab stays off.
  Choose(P::IDC_ENCRY, P::ID_ENCRY_WEP);
  EXPECT_TRUE(WepControlsEnabled());
  EXPECT_FALSE(Visible(P::IDC_USE_8021X));
  EXPECT_FALSE(Visible(P::IDC_USE_8021X_LABEL));
  EXPECT_FALSE(host.dot1xTab);
}

// The network type is the host's each time the page is shown: a change to ad hoc takes back
// what ad hoc does not allow.
TEST_F(AuthEncryPageTest, ShownAgainTakesTheHostsNetworkType) {
  ASSERT_NO_FATAL_FAILURE(Open());
  Choose(P::IDC_AUTH, P::ID_AUTH_WPA);
  // Only the host's network type changes here. ShowAgain's hide and show makes the page read it,
  // which brings WPA back to open with None.
  host.networkType = 0;
  ShowAgain();
  EXPECT_EQ(Page().GetValues().networkType, 0);
  EXPECT_EQ(Text(P::IDC_AUTH), "IDS_OPENSYSTEM");
  EXPECT_EQ(Text(P::IDC_ENCRY), "IDS_NONE");
  EXPECT_FALSE(host.dot1xTab);

  // Older systems on an ad hoc network with WEP prohibited: Open or Shared become Open, None.
  g_fakeAdapter.os = 8;
  // This setting is read when the page is created, so Open follows to rebuild the pages at
  // generation 8 before shared is chosen under infrastructure.
  DAZEDUD.ProhibitWEPonHT = 1;
  host.networkType = 1;
  ASSERT_NO_FATAL_FAILURE(Open());
  Choose(P::IDC_AUTH, P::ID_AUTH_SHARED);
  host.networkType = 0;
  ShowAgain();
  EXPECT_EQ(Text(P::IDC_AUTH), "IDS_OPENSYSTEM");
  EXPECT_EQ(Text(P::IDC_ENCRY), "IDS_NONE");
  EXPECT_TRUE(WepControlsDisabled());
}

TEST_F(AuthEncryPageTest, OlderWpaNoneTakesTkipOrKeepsAes) {
  g_fakeAdapter.os = 8;
  host.networkType = 0;
  ASSERT_NO_FATAL_FAILURE(Open());
  // From None, WPA-None takes TKIP and enables the key.
  Choose(P::IDC_AUTH, P::ID_AUTH_WPA_NONE);
  EXPECT_EQ(Text(P::IDC_ENCRY), "IDS_TKIP");
  EXPECT_TRUE(Enabled(P::IDC_PSK));
  Choose(P::IDC_ENCRY, P::ID_ENCRY_AES);
  // With AES already chosen, choosing WPA-None again keeps AES.
  Choose(P::IDC_AUTH, P::ID_AUTH_WPA_NONE);
  EXPECT_EQ(Text(P::IDC_ENCRY), "IDS_AES");
  DAZEDUD.ProhibitTKIPonHT = 1;
  Choose(P::IDC_AUTH, P::ID_AUTH_OPEN);
  // With TKIP prohibited, the round trip through open still ends on AES.
  Choose(P::IDC_AUTH, P::ID_AUTH_WPA_NONE);
  EXPECT_EQ(Text(P::IDC_ENCRY), "IDS_AES");
}

// LEAP is listed on the older systems without WAPI but is no method of the page.
TEST_F(AuthEncryPageTest, LeapLeavesTheChosenMethod) {
  g_fakeAdapter.os = 8;
  ASSERT_NO_FATAL_FAILURE(Open());
  Choose(P::IDC_AUTH, P::ID_AUTH_WPA_PSK);
  // Choosing LEAP after WPA-PSK must leave the button, the stored method and the enabled key all
  // at WPA-PSK.
  Choose(P::IDC_AUTH, P::ID_AUTH_LEAP);
  EXPECT_EQ(Text(P::IDC_AUTH), "IDS_WPAPSK");
  EXPECT_EQ(Page().GetValues().authentication, P::AUTH_WPA_PSK);
  EXPECT_TRUE(Enabled(P::IDC_PSK));
}

TEST_F(AuthEncryPageTest, KeyFormatsSetTheFormatAndTheKeyLength) {
  ASSERT_NO_FATAL_FAILURE(Open());
  const plat::Edit key2(Item(P::IDC_KEY2));
  // Key edits start in hex with the hex length limit, even before WEP is chosen.
  EXPECT_EQ(key2.GetLimitText(), P::kMaxHexWepKey);
  Choose(P::IDC_ENCRY, P::ID_ENCRY_WEP);
  Choose(P::IDC_KEY2_FORMAT, P::ID_KEY2_ASCII);
  EXPECT_EQ(Text(P::IDC_KEY2_FORMAT), "IDS_ASCII");
  EXPECT_EQ(key2.GetLimitText(), P::kMaxAsciiWepKey);
  // wepFormats counts from 0, so key 2 is index 1, while key 1 stays hex.
  EXPECT_EQ(Page().GetValues().wepFormats[1], P::FORMAT_ASCII);
  EXPECT_EQ(Page().GetValues().wepFormats[0], P::FORMAT_HEX);
  Choose(P::IDC_KEY2_FORMAT, P::ID_KEY2_HEX);
  EXPECT_EQ(key2.GetLimitText(), P::kMaxHexWepKey);

  DAZEDUD.SupportWAPI = 1;
  ASSERT_NO_FATAL_FAILURE(Open());
  // Reopened with WAPI so that WAPI-PSK is offered; its key format starts as ASCII.
  Choose(P::IDC_AUTH, P::ID_AUTH_WAPI_PSK);
  EXPECT_EQ(Text(P::IDC_PSK_FORMAT), "IDS_ASCII");
  Choose(P::IDC_PSK_FORMAT, P::ID_PSK_HEX);
  EXPECT_EQ(Page().GetValues().pskFormat, P::FORMAT_HEX);
  EXPECT_EQ(plat::Edit(Item(P::IDC_PSK)).GetLimitText(), P::kMaxPsk);
}

TEST_F(AuthEncryPageTest, ShowPasswordShowsTheKeysOnlyWhenTheSettingAllowsIt) {
  // Builds one character per edit, in the order the four WEP keys and then the PSK: '*' where a
  // password character is set, 'a' where the text is plain.
  const auto masks = [this] {
    std::string chars;
    for (const int id : {P::IDC_KEY1, P::IDC_KEY2, P::IDC_KEY3, P::IDC_KEY4, P::IDC_PSK}) {
      chars += plat::Edit(Item(id)).GetPasswordChar() ? '*' : 'a';
    }
    return chars;
  };
  ASSERT_NO_FATAL_FAILURE(Open());
  // Without the ShowPassword setting, the box and its label stay hidden and every key is masked.
  EXPECT_FALSE(Visible(P::IDC_SHOW_PASSWORD));
  EXPECT_FALSE(Visible(P::IDC_SHOW_PASSWORD_LABEL));
  EXPECT_EQ(masks(), "*****");

  DAZEDUD.ShowPassword = 1;
  // Opened again so the page reads the new setting; the box shows, but the keys stay masked until
  // it is checked.
  ASSERT_NO_FATAL_FAILURE(Open());
  EXPECT_TRUE(Visible(P::IDC_SHOW_PASSWORD));
  EXPECT_EQ(masks(), "*****");
  Choose(P::IDC_AUTH, P::ID_AUTH_WPA_PSK);
  ui->SetChecked(Item(P::IDC_SHOW_PASSWORD), true);
  EXPECT_EQ(masks(), "aaaaa");
  // A new choice of method keeps what the box says.
  Choose(P::IDC_AUTH, P::ID_AUTH_WPA2_PSK);
  EXPECT_EQ(masks(), "aaaaa");
  ui->SetChecked(Item(P::IDC_SHOW_PASSWORD), false);
  // Unchecking the box masks all five edits again.
  EXPECT_EQ(masks(), "*****");
}

}  // namespace
