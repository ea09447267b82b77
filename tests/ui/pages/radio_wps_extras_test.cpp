// The controls of the radio, WPS and extra pages and views: each is created
// in a host window and a few controls that matter are checked (class, text,
// shown or hidden as the template makes them), and every control of its
// template lies inside the page without covering another.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "app/language_table.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit.h"
#include "platform/controls/list_view.h"
#include "platform/headless/harness.h"
#include "platform/headless/ui_driver.h"
#include "ui/controls/gradient_progress.h"
#include "ui/controls/smart_edit.h"
#include "ui/extras/ext_ap_mac_table_dlg.h"
#include "ui/extras/page_about_dlg.h"
#include "ui/extras/page_ccx_config_dlg.h"
#include "ui/extras/page_ext_ap_dlg.h"
#include "ui/extras/page_sso_dlg.h"
#include "ui/radio/add_block_ack_dlg.h"
#include "ui/radio/delete_block_ack_dlg.h"
#include "ui/radio/page_80211n_setting_dlg.h"
#include "ui/radio/page_advance_dlg.h"
#include "ui/radio/page_wmm_dlg.h"
#include "ui/wps/page_wps_dlg.h"
#include "ui/wps/page_wps_profile.h"
#include "tests/ui/pages/page_layout.h"

namespace {

// The window every page is created into: a popup with a caption that offers no controls of its
// own, so only the page's controls are looked up.
const plat::DialogTemplate kHostTemplate{1, 600, 200, "Host", "Trebuchet MS", 8,
                                         WS_POPUP | WS_CAPTION, {}};

// A control as the page creates it. A language key gets a text of its own
// before the page is created ("<id>"), so that the row shows that the key,
// not a literal, gives the control its text.
struct Row {
  // Looked up among the page's children by id.
  int id;
  // Compared exactly with the window class the control was created with.
  const char* className;
  // Points into g_Language. Check overwrites the member before creating the page, so the control
  // must show that new text. Null means the literal is expected instead.
  std::string* key = nullptr;
  // Expected only when `key` is null. The default, empty, means neither a key nor a literal, so
  // the control must have no text.
  const char* literal = "";
  // Compared with the WS_VISIBLE bit of the created control, so false rows check that the template
  // leaves the control hidden.
  bool visible = true;
};

// The columns of a report list.
int Columns(plat::Hwnd list) {
  // Asks for widths from index 0 upward and stops at the first that is not positive. A list with
  // two columns gives positive widths at 0 and 1 and none at 2, so it counts 2. A list without
  // columns counts 0.
  int count = 0;
  while (plat::ListView(list).GetColumnWidth(count) > 0) ++count;
  return count;
}

// Each test gets a fresh harness, UI driver and host dialog. The members are built in the order
// they are declared, and `ui` is made from `machine`, so `machine` must stay above it.
class PagesTest : public ::testing::Test {
 protected:
  // An ASSERT in SetUp ends the test before its body runs, so no page is created without a host.
  void SetUp() override { ASSERT_TRUE(host.Create(nullptr)); }
  // Check and the tests write into g_Language members (row keys, the face name, the texts of combo
  // items). Resetting to a default table keeps those texts from reaching the next test.
  void TearDown() override { g_Language = LanguageTable(); }

  // Creates `page` in the host and checks `rows` and the layout of its
  // template (`cx` x `cy` dialog units).
  void Check(CResizeDlg& page, std::span<const Row> rows, int cx, int cy) {
    for (const Row& row : rows) {
      if (row.key) *row.key = "<" + std::to_string(row.id) + ">";
    }
    ASSERT_TRUE(page.CreatePage(host.GetHwnd()));
    for (const Row& row : rows) {
      SCOPED_TRACE("control " + std::to_string(row.id));
      // A missing control stops Check at the ASSERT below, so the later rows, the size checks and
      // the layout check are not run for that page.
      const plat::Hwnd control = plat::GetDlgItem(page.GetHwnd(), row.id);
      ASSERT_NE(control, nullptr);
      EXPECT_EQ(plat::GetClassName(control), row.className);
      // A key row compares with the "<id>" text just written, not with the language's usual text.
      EXPECT_EQ(plat::GetWindowText(control), row.key ? *row.key : std::string(row.literal));
      // The style is reduced to a bool, because WS_VISIBLE is one bit among others.
      EXPECT_EQ((plat::GetStyle(control) & WS_VISIBLE) != 0, row.visible);
    }
    // The template's size in dialog units, not the created window's size in pixels.
    EXPECT_EQ(page.Template().cx, cx);
    EXPECT_EQ(page.Template().cy, cy);
    qe::test::ExpectLayoutKept(page);
  }

  headless::Harness machine;
  std::unique_ptr<plat::UiDriver> ui = headless::MakeUiDriver(machine);
  plat::Dialog host{kHostTemplate};
};

TEST_F(PagesTest, AboutPage) {
  using P = CPageAboutDlg;
  const Row rows[] = {
      {P::IDC_GROUP, "Button"},
      {P::IDC_COPYRIGHT, "Static", &g_Language.IDS_LEGAL_COPYRIGHT},
      {P::IDC_QE_VERSION_LABEL, "Static", &g_Language.IDS_ABOUT_QE_VERSION},
      {P::IDC_DRIVER_VERSION_LABEL, "Static", &g_Language.IDS_ABOUT_VERSION},
      {P::IDC_DLL_VERSION_LABEL, "Static", &g_Language.IDS_ABOUT_DLL_VERSION},
      {P::IDC_DLL_DATE_LABEL, "Static", &g_Language.IDS_ABOUT_DATE},
      {P::IDC_EEPROM_VERSION_LABEL, "Static", &g_Language.IDS_EEPROMVERSION},
      {P::IDC_MAC_ADDRESS_LABEL, "Static", &g_Language.IDS_ABOUT_PHY_ADDR},
      {P::IDC_QE_VERSION, "Static", nullptr, "Version"},
      {P::IDC_DRIVER_DATE, "Static", nullptr, "Date"},
      {P::IDC_FW_VERSION_LABEL, "Static", &g_Language.IDS_FW_VERSION_NAME, "", false},
      {P::IDC_FW_VERSION, "Static", nullptr, "Version", false},
      {P::IDC_WEB_SITE, "QeShadeButton", nullptr, P::kWebAddress},
  };
  // The face is set before the page is created, because the loop below expects the controls' fonts
  // to carry it.
  g_Language.strFaceName = "Tahoma";
  P page;
  Check(page, rows, 529, 130);
  // The version label is drawn right-aligned against its value.
  EXPECT_TRUE(plat::GetStyle(page.Item(P::IDC_QE_VERSION_LABEL)) & SS_RIGHT);
  // Labels, values and the button share a font of the language's face, 16 pixels high.
  for (int id : {P::IDC_COPYRIGHT, P::IDC_DLL_DATE_LABEL, P::IDC_FW_VERSION, P::IDC_MAC_ADDRESS,
                 P::IDC_WEB_SITE}) {
    const plat::FontDescription font = plat::GetWindowFontDescription(page.Item(id));
    EXPECT_EQ(font.face, "Tahoma") << id;
    EXPECT_EQ(font.height, 16) << id;
  }
}

TEST_F(PagesTest, WmmPage) {
  using P = CPageWMMDlg;
  const Row rows[] = {
      {P::IDC_STATUS_GROUP, "Button", &g_Language.IDS_WMM_SETUP_STATUS},
      {P::IDC_WMM_STATUS_LABEL, "Static", nullptr, "WMM >>"},
      {P::IDC_DLS_STATUS_LABEL, "Static", &g_Language.IDS_DL},
      {P::IDC_WMM_ENABLE, "Button"},
      {P::IDC_WMM_ENABLE_LABEL, "Static", &g_Language.IDS_WMM_Enable},
      {P::IDC_AC_VO_LABEL, "Static", &g_Language.IDS_WMM_AC_VO},
      {P::IDC_MAC_1, "QeSmartEdit"},
      {P::IDC_MAC_6, "QeSmartEdit"},
      {P::IDC_TIMEOUT, "Edit"},
      {P::IDC_DLS_LIST, "QeVirtualList"},
      {P::IDC_SETUP, "Button", &g_Language.IDS_APPLY},
      {P::IDC_TEAR_DOWN, "Button", &g_Language.IDS_TEAR_DOWN},
  };
  P page;
  Check(page, rows, 529, 130);
  // Only IDC_AC_BK is checked for a check box that toggles itself.
  EXPECT_TRUE(plat::GetStyle(page.Item(P::IDC_AC_BK)) & BS_AUTOCHECKBOX);
  // The timeout field takes digits only, at most five of them.
  EXPECT_TRUE(plat::GetStyle(page.Item(P::IDC_TIMEOUT)) & ES_NUMBER);
  EXPECT_EQ(plat::Edit(page.Item(P::IDC_TIMEOUT)).GetLimitText(), 5);
  // Each MAC field holds one byte: two characters. The first field's limit and the last field's
  // filter are checked.
  EXPECT_EQ(plat::Edit(page.Item(P::IDC_MAC_1)).GetLimitText(), 2);
  EXPECT_EQ(plat::ControlObject<CSmartEdit>(page.Item(P::IDC_MAC_6))->Filter(),
            EditFilter::HexDigits);
  // The DLS list is built with two report columns.
  EXPECT_EQ(Columns(page.Item(P::IDC_DLS_LIST)), 2);
}

TEST_F(PagesTest, AdvancedPage) {
  using P = CPageAdvanceDlg;
  const Row rows[] = {
      {P::IDC_WIRELESS_MODE_LABEL, "Static", &g_Language.IDS_WIRELESS_MODE},
      {P::IDC_WIRELESS_MODE, "ComboBox"},
      {P::IDC_COUNTRY_REGION, "QeSeparator", &g_Language.IDS_COUNTRY_REGION},
      {P::IDC_COUNTRY_REGION_11A_LABEL, "Static", &g_Language.IDS_STATIC_COUNTRY_REGION_11A},
      {P::IDC_BG_PROTECTION, "QeMenuButton", nullptr, "Auto"},
      {P::IDC_TXRATE, "ComboBox"},
      {P::IDC_FAST_ROAMING, "Button"},
      {P::IDC_FAST_ROAMING_DBM, "QeSmartEdit"},
      {P::IDC_FAST_ROAMING_DBM_LABEL, "Static", &g_Language.IDS_FAST_ROAMING_DBM},
      {P::IDC_ENABLE_11N_LABEL, "Static", &g_Language.IDS_ENABLE_11N_MODE},
      {P::IDC_APPLY, "Button", &g_Language.IDS_APPLY},
      // The HT panel waits hidden.
      {P::IDC_HT_SEPARATOR, "QeSeparator", nullptr, "HT Physical Mode", false},
      {P::IDC_HT_MODE_GF, "Button", nullptr, "", false},
      {P::IDC_HT_MODE_GF_LABEL, "Static", nullptr, "GF", false},
      {P::IDC_STBC_LABEL, "Static", nullptr, "STBC >>", false},
      {P::IDC_MCS, "ComboBox", nullptr, "", false},
      {P::IDC_EXTCHA_BELOW_LABEL, "Static", nullptr, "Below", false},
      {P::IDC_HT_TXRATE_LABEL, "Static", nullptr, "Tx Rate:", false},
  };
  // IDS_AUTO is changed before creation. The MCS list's first entry must then read "Automatic",
  // while the protection button's "Auto" does not come from this key.
  g_Language.IDS_AUTO = "Automatic";
  P page;
  Check(page, rows, 529, 130);

  const plat::ComboBox regions24(page.Item(P::IDC_COUNTRY_REGION_11BG));
  // The 2.4 GHz region list has eight entries; the last, index 7, is checked.
  ASSERT_EQ(regions24.GetCount(), 8);
  EXPECT_EQ(regions24.GetItemText(7), "7: CH5-13");
  // The 5 GHz region list has eleven entries; the last one's full channel list is checked.
  const plat::ComboBox regions5(page.Item(P::IDC_COUNTRY_REGION_11A));
  ASSERT_EQ(regions5.GetCount(), 11);
  EXPECT_EQ(regions5.GetItemText(10), "10: CH 34, 36, 38, 40, 42, 44, 46, 48, 52, 56, 60, 64");
  const plat::ComboBox mcs(page.Item(P::IDC_MCS));
  // The MCS list has eighteen entries: the automatic choice first, "15" at index 16 and "32" last.
  ASSERT_EQ(mcs.GetCount(), 18);
  EXPECT_EQ(mcs.GetItemText(0), "Automatic");
  EXPECT_EQ(mcs.GetItemText(16), "15");
  EXPECT_EQ(mcs.GetItemText(17), "32");
  // Each radio row is a group of its own.
  for (int id : {P::IDC_HT_MODE_MM, P::IDC_BW_20, P::IDC_GI_LONG, P::IDC_STBC_NONE,
                 P::IDC_EXTCHA_NONE}) {
    // This relies on the second radio of each row having the id right after the first. The first
    // starts a group; the next must not start one.
    EXPECT_TRUE(plat::GetStyle(page.Item(id)) & WS_GROUP) << id;
    EXPECT_FALSE(plat::GetStyle(page.Item(id + 1)) & WS_GROUP) << id + 1;
  }
  // The roaming threshold in dBm is filtered to signed digits, so a negative value can be typed.
  EXPECT_EQ(plat::ControlObject<CSmartEdit>(page.Item(P::IDC_FAST_ROAMING_DBM))->Filter(),
            EditFilter::SignedDigits);
}

TEST_F(PagesTest, Page80211nShowsTheAmsduAndPowerSaveGroupsAndHidesTheAllButtons) {
  using P = CPage80211nSettingDlg;
  const Row rows[] = {
      {P::IDC_AMSDU, "Button"},
      {P::IDC_AMSDU_LABEL, "Static", nullptr, "A-MSDU"},
      {P::IDC_AMSDU_3839_LABEL, "Static", nullptr, "Max: 3839"},
      {P::IDC_AMSDU_7935, "Button", nullptr, "", false},
      {P::IDC_AMSDU_7935_LABEL, "Static", nullptr, "Max: 7935", false},
      {P::IDC_SM_POWER_SAVE_TITLE, "Static", nullptr, "Spatial Multiplexing Power Save"},
      {P::IDC_SM_DYNAMIC_LABEL, "Static", nullptr, "Dynamic SMPS"},
      {P::IDC_MPDU_AGGREGATION_SEPARATOR, "QeSeparator", nullptr, "MPDU Aggregation"},
      {P::IDC_BLOCKACK_AUTO_LABEL, "Static", &g_Language.IDS_BLOCKACK_AUTO},
      {P::IDC_DENSITY_LABEL, "Static", &g_Language.IDS_BLOCKACK_DENSITY},
      {P::IDC_DENSITY, "ComboBox"},
      {P::IDC_APPLY, "Button", &g_Language.IDS_APPLY},
      {P::IDC_ORIGINATOR_TITLE, "Static", &g_Language.IDS_BLOCKACK_ORIGINATOR},
      {P::IDC_RECIPIENT_MAC_CAPTION, "Static", &g_Language.IDS_MAC_ADDR},
      {P::IDC_ORIGINATOR_LIST, "QeVirtualList"},
      {P::IDC_ORIGINATOR_ADD, "Button", nullptr, "+"},
      {P::IDC_ORIGINATOR_DELETE, "Button", nullptr, "-"},
      {P::IDC_ORIGINATOR_DELETE_ALL, "Button", nullptr, "-All", false},
      {P::IDC_RECIPIENT_ADD, "Button", nullptr, "+", false},
      {P::IDC_RECIPIENT_DELETE, "Button", nullptr, "-"},
      {P::IDC_RECIPIENT_DELETE_ALL, "Button", nullptr, "-All", false},
  };
  P page;
  Check(page, rows, 529, 130);
  const plat::ComboBox density(page.Item(P::IDC_DENSITY));
  // Density offers eight entries, the last being "7".
  ASSERT_EQ(density.GetCount(), 8);
  EXPECT_EQ(density.GetItemText(7), "7");
  // The peer's column takes 14/30 of a list, each of the eight TIDs 1/15.
  for (int id : {P::IDC_ORIGINATOR_LIST, P::IDC_RECIPIENT_LIST}) {
    const plat::ListView list(page.Item(id));
    // Nine columns: the peer's and one for each of the eight TIDs.
    ASSERT_EQ(Columns(page.Item(id)), 9);
    // 14/30 against 1/15 makes the peer column seven TID columns wide. The tolerance of 7 pixels
    // allows for rounding: with a TID column of 40 pixels, 273 to 287 passes.
    EXPECT_NEAR(list.GetColumnWidth(0), 7 * list.GetColumnWidth(1), 7);
    // Only the first and last TID columns are compared.
    EXPECT_EQ(list.GetColumnWidth(8), list.GetColumnWidth(1));
    EXPECT_TRUE(list.GetExtendedStyle() & LVS_EX_FULLROWSELECT);
    EXPECT_TRUE(list.GetExtendedStyle() & LVS_EX_HEADERDRAGDROP);
  }
}

TEST_F(PagesTest, BlockAckViews) {
  // The two views share their ids and texts; the add view has the window size too.
  const auto sharedRows = [](const auto& view) {
    return std::vector<Row>{
        {view.IDC_TID_LABEL, "Static", &g_Language.IDS_ADD_BLOCKACK_TID},
        {view.IDC_TID, "ComboBox", nullptr, "0"},
        {view.IDC_PEERS_TITLE, "Static", &g_Language.IDS_ADD_BLOCKACK_AVAIL_BSSID},
        {view.IDC_PEERS, "QeVirtualList"},
        {view.IDC_OK, "Button", &g_Language.IDS_ADD_BLOCKACK_CONFIRM},
        {view.IDC_CANCEL, "Button", &g_Language.IDS_ADD_BLOCKACK_CANCEL},
    };
  };
  using Add = CAddBlockAckDlg;
  Add add;
  std::vector<Row> addRows = sharedRows(add);
  addRows.push_back(
      {Add::IDC_WINDOW_SIZE_LABEL, "Static", &g_Language.IDS_ADD_BLOCKACK_WINDOW_SIZE});
  addRows.push_back({Add::IDC_WINDOW_SIZE, "Edit"});
  // Both views have a 529 by 150 template, taller than the 529 by 130 pages.
  Check(add, addRows, 529, 150);
  EXPECT_TRUE(plat::GetStyle(add.Item(Add::IDC_WINDOW_SIZE)) & ES_NUMBER);

  CDeleteBlockAckDlg remove;
  Check(remove, sharedRows(remove), 529, 150);
  // The delete view has no window size control, so looking up that id finds nothing.
  EXPECT_EQ(remove.Item(Add::IDC_WINDOW_SIZE), nullptr);

  // Both offer the eight TIDs, the first chosen, and list the peers in one column.
  for (const plat::Dialog* view : std::initializer_list<const plat::Dialog*>{&add, &remove}) {
    const plat::ComboBox tids(view->Item(Add::IDC_TID));
    EXPECT_EQ(tids.GetCount(), 8);
    // Index 0 is selected at creation.
    EXPECT_EQ(tids.GetCurSel(), 0);
    EXPECT_EQ(Columns(view->Item(Add::IDC_PEERS)), 1);
  }
}

TEST_F(PagesTest, WpsPage) {
  using P = CPageWPSDlg;
  const Row rows[] = {
      {P::IDC_AP_SEPARATOR, "QeSeparator", &g_Language.IDS_SEPARATOR_WPS_AP_LIST},
      {P::IDC_AP_LIST, "QeVirtualList"},
      {P::IDC_CREDENTIAL_SEPARATOR, "QeSeparator", &g_Language.IDS_SEPARATOR_WPS_PROFILE_LIST},
      {P::IDC_CREDENTIAL_LIST, "QeVirtualList"},
      {P::IDC_PIN, "Button", nullptr, "&PIN"},
      {P::IDC_PBC, "Button", nullptr, "P&BC"},
      {P::IDC_RESCAN, "Button", &g_Language.IDS_SITESUR_RESCAN},
      {P::IDC_BAND_LABEL, "Static", &g_Language.IDS_WIRELESS_MODE},
      {P::IDC_PIN_GROUP, "Button", &g_Language.IDS_PIN_CODE},
      {P::IDC_PIN_CODE, "Edit"},
      {P::IDC_RENEW, "Button", &g_Language.IDS_WPS_RENEW},
      {P::IDC_ROLE_GROUP, "Button", &g_Language.IDS_CONFIG_MODE},
      {P::IDC_PROBE_IE_LABEL, "Static", &g_Language.IDS_WPS_PROBE_IE},
      {P::IDC_AUTO_SELECT, "Button", nullptr, "", false},
      {P::IDC_AUTO_SELECT_LABEL, "Static", &g_Language.IDS_WPS_AUTO_SELECT, "", false},
      {P::IDC_PROGRESS, "QeGradientProgress"},
      {P::IDC_STATUS, "Static", nullptr, "WPS status is not used"},
      {P::IDC_DETAIL, "Button", &g_Language.IDS_WPS_DETAIL},
      {P::IDC_IMPORT, "Button", &g_Language.IDS_IMPORT_PROFILE},
      {P::IDC_DELETE, "Button", &g_Language.IDS_PROF_DEL},
  };
  // These keys are set before creation because the role and band lists and the progress caption
  // take their texts from them when the page is built.
  g_Language.IDS_ENROLLEE = "Enrollee";
  g_Language.IDS_REGISTRAR = "Registrar";
  g_Language.IDS_WPS_AUTO_PHY_MODE = "Auto";
  g_Language.IDS_PROGRESS = "Progress >> %d%%";
  P page;
  Check(page, rows, 529, 130);

  const plat::ComboBox role(page.Item(P::IDC_ROLE));
  ASSERT_EQ(role.GetCount(), 2);
  EXPECT_EQ(role.GetItemText(1), "Registrar");
  const plat::ComboBox band(page.Item(P::IDC_BAND));
  ASSERT_EQ(band.GetCount(), 3);
  EXPECT_EQ(band.GetItemText(2), "Auto");
  EXPECT_TRUE(plat::GetStyle(page.Item(P::IDC_PIN_CODE)) & ES_NUMBER);
  // The PIN field holds at most eight digits.
  EXPECT_EQ(plat::Edit(page.Item(P::IDC_PIN_CODE)).GetLimitText(), 8);
  // The caption is the IDS_PROGRESS format with 0 filled in: "%d%%" becomes "0%", giving "Progress
  // >> 0%".
  EXPECT_EQ(plat::ControlObject<CGradientProgressCtrl>(page.Item(P::IDC_PROGRESS))->Caption(),
            "Progress >> 0%");
  // The access point list has six columns; the credential list has four.
  EXPECT_EQ(Columns(page.Item(P::IDC_AP_LIST)), 6);
  EXPECT_EQ(Columns(page.Item(P::IDC_CREDENTIAL_LIST)), 4);
}

TEST_F(PagesTest, WpsCredentialViewShowsTextsAndKeepsItsListsHidden) {
  using V = CPageWPSProfile;
  const Row rows[] = {
      {V::IDC_SSID_LABEL, "Static", &g_Language.IDS_SSID},
      {V::IDC_SSID, "QeSmartEdit"},
      {V::IDC_BSSID_LABEL, "Static", &g_Language.IDS_SITESUR_BSSID},
      {V::IDC_AUTH_TEXT, "Static"},
      {V::IDC_AUTH, "ComboBox", nullptr, "", false},
      {V::IDC_ENCRYPTION_LABEL, "Static", &g_Language.IDS_ENCRY_TYPE},
      {V::IDC_ENCRYPTION, "ComboBox", nullptr, "", false},
      {V::IDC_KEY_LENGTH_TEXT, "Static"},
      {V::IDC_KEY_LENGTH, "ComboBox", nullptr, "", false},
      {V::IDC_KEY_INDEX_LABEL, "Static", &g_Language.IDS_KEY_INDEX},
      {V::IDC_KEY_INDEX, "ComboBox", nullptr, "", false},
      {V::IDC_KEY_LABEL, "Static", &g_Language.IDS_KEY_MATERIAL},
      {V::IDC_KEY, "QeSmartEdit"},
      {V::IDC_SHOW_PASSWORD_LABEL, "Static", &g_Language.IDS_SHOW_PASSWORD},
      {V::IDC_ASCII_FORMAT, "Button", nullptr, "", false},
      {V::IDC_ASCII_FORMAT_LABEL, "Static", &g_Language.IDS_ASCII_FORMAT, "", false},
      {V::IDC_OK, "Button", &g_Language.IDS_OK},
      {V::IDC_CANCEL, "Button", &g_Language.IDS_CANCEL},
  };
  V view;
  Check(view, rows, 529, 150);
  // Each list sits where its text is.
  for (auto [text, list] : {std::pair{V::IDC_AUTH_TEXT, V::IDC_AUTH},
                            {V::IDC_ENCRYPTION_TEXT, V::IDC_ENCRYPTION},
                            {V::IDC_KEY_LENGTH_TEXT, V::IDC_KEY_LENGTH},
                            {V::IDC_KEY_INDEX_TEXT, V::IDC_KEY_INDEX}}) {
    // Each hidden list has the same left edge as the static text shown in its place.
    EXPECT_EQ(plat::GetWindowRect(view.Item(text)).left, plat::GetWindowRect(view.Item(list)).left);
  }
  const plat::Edit key(view.Item(V::IDC_KEY));
  // The key is masked with '*', cannot be edited, and holds at most 64 characters.
  EXPECT_EQ(key.GetPasswordChar(), '*');
  EXPECT_TRUE(key.IsReadOnly());
  EXPECT_EQ(key.GetLimitText(), 64);
  // The SSID field holds at most 32 characters.
  EXPECT_EQ(plat::Edit(view.Item(V::IDC_SSID)).GetLimitText(), 32);
  // Only the fourth key-length entry is checked.
  EXPECT_EQ(plat::ComboBox(view.Item(V::IDC_KEY_LENGTH)).GetItemText(3), "26");
}

TEST_F(PagesTest, SoftApPageAndStationTable) {
  using P = CPageExtAPDlg;
  const Row pageRows[] = {
      {P::IDC_SSID_LABEL, "Static", &g_Language.IDS_PROF_SSID},
      {P::IDC_SSID, "Edit"},
      {P::IDC_CHANNEL_LABEL, "Static", &g_Language.IDS_PROF_CHANNEL},
      {P::IDC_CHANNEL, "ComboBox"},
      {P::IDC_MAX_PEERS_LABEL, "Static", &g_Language.IDS_EXTAP_MAX_CLIENT},
      {P::IDC_AUTH_LABEL, "Static", &g_Language.IDS_AUTHTYPE},
      {P::IDC_ENCRYPTION_LABEL, "Static", &g_Language.IDS_ENCRYP_TYPE},
      {P::IDC_KEY_LABEL, "Static", &g_Language.IDS_KEY_MATERIAL},
      {P::IDC_KEY, "Edit"},
      {P::IDC_SHOW_PASSWORD, "Button"},
      {P::IDC_SHOW_PASSWORD_LABEL, "Static", &g_Language.IDS_SHOW_PASSWORD},
      {P::IDC_IP_LABEL, "Static", &g_Language.IDS_LINK_IP_ADDR},
      {P::IDC_IP, "Static"},
      {P::IDC_APPLY, "Button", &g_Language.IDS_APPLY},
  };
  P page;
  Check(page, pageRows, 529, 130);
  // The peer limit takes digits only.
  EXPECT_TRUE(plat::GetStyle(page.Item(P::IDC_MAX_PEERS)) & ES_NUMBER);
  // Authentication and encryption are shown in read-only edits, not chosen from lists.
  EXPECT_TRUE(plat::Edit(page.Item(P::IDC_AUTH)).IsReadOnly());
  EXPECT_TRUE(plat::Edit(page.Item(P::IDC_ENCRYPTION)).IsReadOnly());
  // The key is masked with '*' and limited to 64 characters, and the SSID field to 32, as in the
  // WPS credential view.
  EXPECT_EQ(plat::Edit(page.Item(P::IDC_KEY)).GetPasswordChar(), '*');
  EXPECT_EQ(plat::Edit(page.Item(P::IDC_KEY)).GetLimitText(), 64);
  EXPECT_EQ(plat::Edit(page.Item(P::IDC_SSID)).GetLimitText(), 32);

  using T = CExtAPMACTableDlg;
  const Row tableRows[] = {
      {T::IDC_TITLE, "QeSeparator", &g_Language.IDS_MAC_TABLE},
      {T::IDC_STATIONS, "QeVirtualList"},
      {T::IDC_BSSID_LABEL, "Static", &g_Language.IDS_SITESUR_BSSID},
      {T::IDC_BSSID, "Edit"},
  };
  T table;
  Check(table, tableRows, 529, 150);
  // The BSSID is shown, not edited.
  EXPECT_TRUE(plat::Edit(table.Item(T::IDC_BSSID)).IsReadOnly());
  const plat::ListView stations(table.Item(T::IDC_STATIONS));
  // Two columns of equal width, with full-row selection.
  ASSERT_EQ(Columns(table.Item(T::IDC_STATIONS)), 2);
  EXPECT_EQ(stations.GetColumnWidth(0), stations.GetColumnWidth(1));
  EXPECT_TRUE(stations.GetExtendedStyle() & LVS_EX_FULLROWSELECT);
}

TEST_F(PagesTest, CcxPageOffersItsOptionsAndKeepsTheOthersHidden) {
  using P = CPageCCXConfigDlg;
  const Row rows[] = {
      {P::IDC_ENABLE, "Button"},
      {P::IDC_ENABLE_LABEL, "Static", &g_Language.IDS_CCX20},
      {P::IDC_DCRM_LABEL, "Static", &g_Language.IDS_NON_SERVING_CHANNEL_MEASURE},
      {P::IDC_MEASURE_LIMIT, "Edit"},
      {P::IDC_MEASURE_LIMIT_LABEL, "Static", &g_Language.IDS_CCX_MEASURE_TIME_UNIT},
      {P::IDC_RF_ROAM_LABEL, "Static", &g_Language.IDS_RF_ROAM_ENABLE},
      {P::IDC_VOICE_RATE_LABEL, "Static", &g_Language.IDS_VOICE_RATE},
      {P::IDC_CCKM, "Button", nullptr, "", false},
      {P::IDC_NETWORK_EAP_LABEL, "Static", &g_Language.IDS_NETWORKEAP, "", false},
      {P::IDC_CAC, "Button", nullptr, "", false},
      {P::IDC_ROTATE_PROFILE_LABEL, "Static", &g_Language.IDS_ROTATE_PROFILE, "", false},
      {P::IDC_MFP, "Button", nullptr, "", false},
      {P::IDC_BUSY_SENSE_LABEL, "Static", nullptr, "Busy Sense", false},
      {P::IDC_APPLY, "Button", &g_Language.IDS_APPLY},
      {P::IDC_CAC_LABEL, "Static", &g_Language.IDS_CAC},
      {P::IDC_CAC_APPLY, "Button", &g_Language.IDS_CAC_APPLY},
      {P::IDC_DIAGNOSTIC_LABEL, "Static", nullptr, "Diagnostic >>"},
      {P::IDC_PROFILE, "ComboBox"},
      {P::IDC_CONNECT, "Button", &g_Language.IDS_PROF_DIAGNOSTIC_CONNECT},
      {P::IDC_INFORMATION_GROUP, "Button", &g_Language.IDS_STATIC_PROFILE_INFORMATION},
      {P::IDC_DIAGNOSTIC_CAPABLE_LABEL, "Static", &g_Language.IDS_PROF_DIAGNOSTIC_CAP_HEADER},
      {P::IDC_DIAGNOSTIC_CAPABLE, "Static"},
  };
  P page;
  Check(page, rows, 529, 130);
  // The measurement limit takes digits only.
  EXPECT_TRUE(plat::GetStyle(page.Item(P::IDC_MEASURE_LIMIT)) & ES_NUMBER);
  // The CAC command list has three entries; the first and last are checked.
  const plat::ComboBox commands(page.Item(P::IDC_CAC_COMMAND));
  ASSERT_EQ(commands.GetCount(), 3);
  EXPECT_EQ(commands.GetItemText(0), "ADDTS(Directly send TS)");
  EXPECT_EQ(commands.GetItemText(2), "RESET");
}

TEST_F(PagesTest, SingleSignOnPage) {
  using P = CPageSSODlg;
  const Row rows[] = {
      {P::IDC_ENABLE, "Button"},
      {P::IDC_ENABLE_LABEL, "Static", &g_Language.IDS_SSO_ENABLE_SSO_FEATURE},
      {P::IDC_PERSISTENT_LABEL, "Static", &g_Language.IDS_SSO_ENABLE_PERSISTENT_CONNECTION},
      {P::IDC_WINLOGON_CREDENTIALS_LABEL, "Static",
       &g_Language.IDS_SSO_USE_ID_PASSWORD_IN_WINLOGON},
      {P::IDC_PROMPT_CREDENTIALS_LABEL, "Static", &g_Language.IDS_SSO_PROMPT_ID_PASSWORD_DIALOG},
      {P::IDC_PROFILE_GROUP, "Button", &g_Language.IDS_GROUP_SSO_PROFILE_LIST},
      {P::IDC_SELECT_PROFILE_LABEL, "Static", &g_Language.IDS_STATIC_SELECT_PROFILE},
      {P::IDC_PROFILE, "ComboBox"},
      {P::IDC_INFORMATION_GROUP, "Button", &g_Language.IDS_STATIC_PROFILE_INFORMATION},
      {P::IDC_METHOD_LABEL, "Static", &g_Language.IDS_LINK_AUTHEN},
      {P::IDC_METHOD, "Static"},
      {P::IDC_APPLY, "Button", &g_Language.IDS_APPLY},
  };
  P page;
  Check(page, rows, 529, 130);
  // The three credential choices are one radio group.
  EXPECT_TRUE(plat::GetStyle(page.Item(P::IDC_WINLOGON_CREDENTIALS)) & WS_GROUP);
  EXPECT_FALSE(plat::GetStyle(page.Item(P::IDC_PROMPT_CREDENTIALS)) & WS_GROUP);
  // The group box after the credential choices starts a group of its own, so the radio group ends
  // before it.
  EXPECT_TRUE(plat::GetStyle(page.Item(P::IDC_PROFILE_GROUP)) & WS_GROUP);
}

}  // namespace
