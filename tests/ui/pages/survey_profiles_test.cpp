// The controls of the survey and profile pages and views: each page is made
// in a host window, a few controls that matter are checked by id (class,
// text, visibility), and every control must lie inside its page with no two
// visible controls on top of each other.
#include <gtest/gtest.h>


#include "platform/controls/edit.h"
#include "platform/controls/list_view.h"
#include "ui/profiles/authen_status_dlg.h"
#include "ui/profiles/invalid_id_pw.h"
#include "ui/profiles/page_profile_dlg.h"
#include "ui/profiles/peap_setting_dlg.h"
#include "ui/profiles/profile_editor_dlg.h"
#include "ui/profiles/security_editor_dlg.h"
#include "ui/survey/ap_detail_info_dlg.h"
#include "ui/survey/hidden_ssid_dlg.h"
#include "ui/survey/link_status_dlg.h"
#include "ui/survey/page_80211n_dlg.h"
#include "ui/survey/page_ccx_dlg.h"
#include "ui/survey/page_general_dlg.h"
#include "ui/survey/page_site_survey_dlg.h"
#include "ui/survey/page_statistics_dlg.h"
#include "ui/survey/page_statistics_rx_dlg.h"
#include "ui/survey/page_statistics_tx_dlg.h"
#include "ui/survey/page_wps_status_dlg.h"
#include "tests/ui/pages/page_test.h"

namespace {

// Adds nothing of its own, so every test here relies on Check and the setup it gets from PageTest.
class SurveyProfilesPages : public qe::test::PageTest {};

TEST_F(SurveyProfilesPages, SiteSurvey) {
  // The page is built on the stack and handed to Check. The style and column checks that follow
  // read its controls through Item, so they depend on the page existing once Check returns.
  CPageSiteSurveyDlg page;
  using P = CPageSiteSurveyDlg;
  // Each entry gives an id, a window class and an expected text. A fourth value of false marks a
  // control that must exist but be hidden. Expected texts such as IDS_SITESUR_SORTBY are the
  // resource names exactly as written, and an empty string expects a control with no text.
  Check(page, {
                  {P::IDC_SORTBY, "Static", "IDS_SITESUR_SORTBY"},
                  {P::IDC_SORT_SSID, "Button", ""},
                  {P::IDC_SORT_SIGNAL_TEXT, "Static", "IDS_SITESUR_SIGNAL"},
                  {P::IDC_SHOW_DBM_TEXT, "Static", "IDS_SHOW_DBM"},
                  {P::IDC_AP_LIST_TITLE, "QeSeparator", "IDS_SITESUR_AP_LIST"},
                  {P::IDC_AP_LIST, "QeVirtualList", ""},
                  {P::IDC_RESCAN, "QeShadeButton", "IDS_SITESUR_RESCAN"},
                  {P::IDC_ADD_PROFILE, "QeShadeButton", "IDS_SITESUR_ADDPRO"},
                  {P::IDC_CONNECT, "QeShadeButton", "IDS_SITESUR_CONNECT"},
              });
  // WS_GROUP marks the SSID sort button as the first control of a group, so Tab and the arrow keys
  // treat it and the buttons after it as one group.
  EXPECT_TRUE(plat::GetStyle(page.Item(P::IDC_SORT_SSID)) & WS_GROUP);
  // Eleven columns, the signal bar's the widest.
  const plat::ListView list(page.Item(P::IDC_AP_LIST));
  // Of the columns 0 to 10, only column 10 is compared, and only against column 1.
  EXPECT_GT(list.GetColumnWidth(10), list.GetColumnWidth(1));
  // Index 11 is one past the last column and reads a width of 0 there, which is how the count of
  // eleven is checked.
  EXPECT_EQ(list.GetColumnWidth(11), 0);
}

TEST_F(SurveyProfilesPages, HiddenSsidPrompt) {
  CHiddenSsidDlg page;
  using P = CHiddenSsidDlg;
  Check(page, {
                  {P::IDC_HIDDEN_TEXT, "Static", "IDS_HIDDEN_TEXT"},
                  {P::IDC_HIDDEN_SSID, "Edit", ""},
                  {P::IDC_OK, "QeShadeButton", "IDS_OK"},
                  {P::IDC_CANCEL, "QeShadeButton", "IDS_CANCEL"},
              });
  // An SSID is at most 32 octets under IEEE 802.11, so the edit must refuse a 33rd character.
  EXPECT_EQ(plat::Edit(page.Item(P::IDC_HIDDEN_SSID)).GetLimitText(), 32);
}

TEST_F(SurveyProfilesPages, NetworkDetailKeepsTheTabPlacesHidden) {
  CAPDetailInfoDlg page;
  using P = CAPDetailInfoDlg;
  Check(page, {
                  {P::IDC_CLOSE, "QeShadeButton", "IDS_BTN_CLOSE"},
                  {P::IDC_TAB_GENERAL, "Static", "Static", false},
                  {P::IDC_TAB_CCX, "Static", "Static", false},
                  {P::IDC_TAB_AREA, "Static", "I'm TAB size.", false},
              });
}

TEST_F(SurveyProfilesPages, NetworkDetailGeneralTab) {
  CPageGeneralDlg page;
  using P = CPageGeneralDlg;
  Check(page, {
                  {P::IDC_SSID_LABEL, "Static", "IDS_SSID"},
                  {P::IDC_MAC_ADDRESS_LABEL, "Static", "IDS_MAC_ADDRESS"},
                  {P::IDC_BEACON_INTERVAL_LABEL, "Static", "IDS_BEACON_INTERVAL"},
                  {P::IDC_BEACON_INTERVAL, "Static", ""},
                  {P::IDC_SIGNAL, "QeGradientProgress", ""},
                  {P::IDC_RATES_GROUP, "Button", ""},
              });
  // The rates text sits inside its group box.
  const plat::Rect group = plat::GetWindowRect(page.Item(P::IDC_RATES_GROUP));
  // IDC_RATES is not in the Check list above; it is read here only so its screen rectangle can be
  // compared with the group box's.
  const plat::Rect rates = plat::GetWindowRect(page.Item(P::IDC_RATES));
  // Left, top and right must lie strictly inside the box, but the bottom may touch it, so a text
  // ending exactly on the group's bottom edge still passes.
  EXPECT_TRUE(rates.left > group.left && rates.top > group.top && rates.right < group.right &&
              rates.bottom <= group.bottom);
}

TEST_F(SurveyProfilesPages, NetworkDetailWpsAndCcxTabs) {
  // The WPS and CCX tabs are separate page objects, each made and checked by its own Check call.
  CPageWPSStatusDlg wps;
  Check(wps, {
                 {CPageWPSStatusDlg::IDC_AUTH_TYPE_LABEL, "Static", "IDS_AUTH_TYPE"},
                 {CPageWPSStatusDlg::IDC_DEVICE_PW_ID_LABEL, "Static", "IDS_WPS_DEVICE_PW_ID"},
                 {CPageWPSStatusDlg::IDC_RF_BAND_LABEL, "Static", "IDS_WPS_RF_BAND"},
                 {CPageWPSStatusDlg::IDC_RF_BAND, "Static", ""},
             });
  CPageCCXDlg ccx;
  // The CCX labels are expected with literal captions ending in " >>", not resource names.
  Check(ccx, {
                 {CPageCCXDlg::IDC_CCKM_LABEL, "Static", "CCKM >>"},
                 {CPageCCXDlg::IDC_CKIP_LABEL, "Static", "Ckip >>"},
                 {CPageCCXDlg::IDC_CKIP, "Static", ""},
             });
}

TEST_F(SurveyProfilesPages, NetworkDetail80211nTabHasAHeaderlessTwoColumnList) {
  CPage80211nDlg page;
  using P = CPage80211nDlg;
  // With a single entry, Check asserts only the class and the empty text here; the list's styles
  // and columns are tested below.
  Check(page, {{P::IDC_HT_LIST, "QeVirtualList", ""}});
  const plat::Hwnd item = page.Item(P::IDC_HT_LIST);
  // LVS_SINGLESEL allows one selected row at a time, and LVS_NOCOLUMNHEADER removes the header
  // bar, so the columns carry no titles.
  EXPECT_TRUE(plat::GetStyle(item) & LVS_SINGLESEL);
  EXPECT_TRUE(plat::GetStyle(item) & LVS_NOCOLUMNHEADER);
  const plat::ListView list(item);
  EXPECT_GT(list.GetColumnWidth(0), list.GetColumnWidth(1));
  // Index 2 reads a width of 0, so the list holds exactly columns 0 and 1, with column 0 the
  // wider.
  EXPECT_EQ(list.GetColumnWidth(2), 0);
}

TEST_F(SurveyProfilesPages, LinkStatus) {
  CLinkStatusDlg page;
  using P = CLinkStatusDlg;
  // Value controls such as IDC_STATUS are expected empty right after creation. The chart and the
  // quality bar use custom classes but must still be shown.
  Check(page, {
                  {P::IDC_STATUS_LABEL, "Static", "IDS_LINK_STATUS"},
                  {P::IDC_STATUS, "Static", ""},
                  {P::IDC_NETWORK_TYPE_LABEL, "Static", "IDS_NETWORK_TYPE"},
                  {P::IDC_DEF_GATEWAY_LABEL, "Static", "IDS_LINK_DEF_GATEWAY"},
                  {P::IDC_RX_RATE_LABEL, "Static", "IDS_LINK_TXRATE"},
                  {P::IDC_RX_THROUGHPUT_LABEL, "Static", "IDS_LINK_THROUGHT"},
                  {P::IDC_TX_CHART, "QeStripChart", ""},
                  {P::IDC_LINK_QUALITY, "QeGradientProgress", ""},
                  // Without a driver no second or third chain and no 802.11n: shown, the
                  // view hides their bars and the HT group.
                  {P::IDC_STRENGTH3, "QeGradientProgress", "", false},
                  {P::IDC_STRENGTH_SPARE, "QeGradientProgress", "", false},
                  {P::IDC_HT_MCS_LABEL, "Static", "MCS >>", false},
                  {P::IDC_HT_SNR1, "Static", "n/a", false},
                  {P::IDC_HT_STBC_LABEL, "Static", "STBC >>", false},
                  {P::IDC_HT_STBC, "Static", "n/a", false},
              });
}

TEST_F(SurveyProfilesPages, StatisticsKeepsTheTabPlacesHidden) {
  CPageStatisticsDlg page;
  using P = CPageStatisticsDlg;
  // Unlike the tab placeholders above it, the reset button must be visible.
  Check(page, {
                  {P::IDC_TAB_TX, "Static", "Static", false},
                  {P::IDC_TAB_RX, "Static", "Static", false},
                  {P::IDC_TAB_AREA, "Static", "I'm TAB size.", false},
                  {P::IDC_RESET_COUNTER, "QeShadeButton", "IDS_STA_RESETCOUNTER"},
              });
}

TEST_F(SurveyProfilesPages, StatisticsTransmitTabHidesItsSixthRow) {
  CPageStatisticsTXDlg page;
  using P = CPageStatisticsTXDlg;
  // Each row is a label, an "=" static and a count that starts as "0". The TXOKNORETRY row is
  // hidden in all three of its controls, as are both RTS controls listed.
  Check(page, {
                  {P::IDC_TXOK_LABEL, "Static", "IDS_STA_TXOK"},
                  {P::IDC_TXOK_EQUALS, "Static", "="},
                  {P::IDC_TXOK, "Static", "0"},
                  // The RTS rows show only when the settings file asks for them.
                  {P::IDC_RTSFAIL_LABEL, "Static", "IDS_STA_RTSFAIL", false},
                  {P::IDC_RTSFAIL, "Static", "0", false},
                  {P::IDC_TXOKNORETRY_LABEL, "Static", "IDS_STA_TXOKNORETRY", false},
                  {P::IDC_TXOKNORETRY_EQUALS, "Static", "=", false},
                  {P::IDC_TXOKNORETRY, "Static", "0", false},
              });
  // SS_RIGHT right-aligns the count inside its static, so counts of different lengths line up on
  // their right edge.
  EXPECT_TRUE(plat::GetStyle(page.Item(P::IDC_TXOK)) & SS_RIGHT);
}

TEST_F(SurveyProfilesPages, StatisticsReceiveTab) {
  CPageStatisticsRXDlg page;
  using P = CPageStatisticsRXDlg;
  // All four labels are shown. The "=" and the value are checked for the duplicate row only.
  Check(page, {
                  {P::IDC_RXOK_LABEL, "Static", "IDS_STA_RXOK"},
                  {P::IDC_RXCRC_LABEL, "Static", "IDS_STA_RXCRC"},
                  {P::IDC_DROP_LABEL, "Static", "IDS_STA_DROP"},
                  {P::IDC_RXDUPLI_LABEL, "Static", "IDS_STA_RXDUPLI"},
                  {P::IDC_RXDUPLI_EQUALS, "Static", "="},
                  {P::IDC_RXDUPLI, "Static", "0"},
              });
}

TEST_F(SurveyProfilesPages, Profile) {
  CPageProfileDlg page;
  using P = CPageProfileDlg;
  Check(page, {
                  {P::IDC_PROFILE_LIST_TITLE, "QeSeparator", "IDS_PROFILE_LIST"},
                  {P::IDC_PROFILE_LIST, "QeVirtualList", ""},
                  {P::IDC_ADD, "QeShadeButton", "IDS_PROF_ADD"},
                  {P::IDC_ACTIVATE, "QeShadeButton", "IDS_PROF_ACTIVATE"},
                  {P::IDC_EXPORT, "QeShadeButton", "IDS_PROF_EXPORT"},
                  {P::IDC_USE8021X_LABEL, "Static", "IDS_PROF_USE8021X"},
                  {P::IDC_TX_POWER_LABEL, "Static", "IDS_PROF_TX_POWER"},
                  {P::IDC_FRAG_LABEL, "Static", "IDS_PROF_FRAG_THRESHOLD"},
                  {P::IDC_FRAG, "Static", ""},
              });
  // Six columns, the SSID's the widest.
  const plat::ListView list(page.Item(P::IDC_PROFILE_LIST));
  // Of the columns 0 to 5, only column 3 is compared, and only against column 2.
  EXPECT_GT(list.GetColumnWidth(3), list.GetColumnWidth(2));
  // Index 6 is one past the last column and reads 0.
  EXPECT_EQ(list.GetColumnWidth(6), 0);
}

// This page and the security editor below are checked the same way: two hidden tab placeholders, a
// hidden tab area, and visible OK and Cancel buttons.
TEST_F(SurveyProfilesPages, ProfileEditorKeepsTheTabPlacesHidden) {
  CProfileEditorDlg page;
  using P = CProfileEditorDlg;
  Check(page, {
                  {P::IDC_TAB_SYSCONFIG, "Static", "Static", false},
                  {P::IDC_TAB_WAPI, "Static", "Static", false},
                  {P::IDC_TAB_AREA, "Static", "I'm TAB size.", false},
                  {P::IDC_OK, "QeShadeButton", "IDS_OK"},
                  {P::IDC_CANCEL, "QeShadeButton", "IDS_CANCEL"},
              });
}

TEST_F(SurveyProfilesPages, SecurityEditorKeepsTheTabPlacesHidden) {
  CSecurityEditorDlg page;
  using P = CSecurityEditorDlg;
  Check(page, {
                  {P::IDC_TAB_AUTH_ENCRY, "Static", "Static", false},
                  {P::IDC_TAB_WAPI, "Static", "Static", false},
                  {P::IDC_TAB_AREA, "Static", "I'm TAB size.", false},
                  {P::IDC_OK, "QeShadeButton", "IDS_OK"},
                  {P::IDC_CANCEL, "QeShadeButton", "IDS_CANCEL"},
              });
}

TEST_F(SurveyProfilesPages, CredentialPromptHidesThePassword) {
  CPeapSettingDlg page;
  using P = CPeapSettingDlg;
  Check(page, {
                  // Shown for a PEAP profile: a one-time password.
                  {P::IDC_DESCRIPTION, "Static", "Description : Peap Setting - One Time Password"},
                  {P::IDC_IDENTITY_LABEL, "Static", "Tunnel Identity"},
                  {P::IDC_IDENTITY, "Edit", ""},
                  {P::IDC_PASSWORD_LABEL, "Static", "Tunnel Password"},
                  {P::IDC_OK, "QeShadeButton", "IDS_OK"},
              });
  // IDC_PASSWORD is left out of the Check list; only its style is asserted. ES_PASSWORD makes the
  // edit show a mask character in place of each typed one.
  EXPECT_TRUE(plat::GetStyle(page.Item(P::IDC_PASSWORD)) & ES_PASSWORD);
  // The identity edit must show its text plainly, so the flag is checked to be absent.
  EXPECT_FALSE(plat::GetStyle(page.Item(P::IDC_IDENTITY)) & ES_PASSWORD);
}

TEST_F(SurveyProfilesPages, AuthenticationStatusCentresCancelAndHidesOk) {
  CAuthenStatusDlg page;
  using P = CAuthenStatusDlg;
  // OK must exist but be hidden, while Cancel is shown.
  Check(page, {
                  {P::IDC_HEADING, "Static", "IDS_AUTHEN_STATUS"},
                  {P::IDC_CARD, "Static", ""},
                  {P::IDC_STATUS_LIST, "QeVirtualList", ""},
                  {P::IDC_OK, "QeShadeButton", "IDS_OK", false},
                  {P::IDC_CANCEL, "QeShadeButton", "IDS_CANCEL"},
              });
  const plat::Rect pageRect = plat::GetWindowRect(page.GetHwnd());
  const plat::Rect cancel = plat::GetWindowRect(page.Item(P::IDC_CANCEL));
  // Comparing left+right sums compares twice each centre. A page spanning 100..500 sums 600, and a
  // Cancel spanning 260..340 also sums 600, so it is centred. A tolerance of 4 on the sums lets
  // the centres differ by up to 2 pixels. Both are window rectangles, so they share one coordinate
  // frame.
  EXPECT_NEAR(cancel.left + cancel.right, pageRect.left + pageRect.right, 4);
  const plat::ListView list(page.Item(P::IDC_STATUS_LIST));
  // Column 1 must be wider than column 0, and index 2 reads 0, so the status list has exactly two
  // columns.
  EXPECT_GT(list.GetColumnWidth(1), list.GetColumnWidth(0));
  EXPECT_EQ(list.GetColumnWidth(2), 0);
}

TEST_F(SurveyProfilesPages, InvalidIdentityPrompt) {
  CInvalidIDPW page;
  using P = CInvalidIDPW;
  Check(page, {
                  {P::IDC_CARDNAME_LABEL, "Static", "IDS_STATIC_CARDNAME"},
                  {P::IDC_PROFILENAME_LABEL, "Static", "IDS_STATIC_PROFILENAME"},
                  {P::IDC_MESSAGE_LABEL, "Static", "IDS_STATIC_MESSAGE"},
                  // Shown after a PEAP rejection: no domain is asked.
                  {P::IDC_MESSAGE, "Static", "IDS_INVALID_IDPW"},
                  {P::IDC_IDENTITY_LABEL, "Static", "IDS_TUNNELID"},
                  {P::IDC_PASSWORD_LABEL, "Static", "IDS_TUNNELPASSWORD"},
                  {P::IDC_DOMAIN_LABEL, "Static", "IDS_DOMAIN_NAME", false},
                  {P::IDC_DOMAIN, "Edit", "", false},
                  {P::IDC_CANCEL, "QeShadeButton", "IDS_CANCEL"},
              });
  // The password edit, absent from the Check list, must still mask what is typed.
  EXPECT_TRUE(plat::GetStyle(page.Item(P::IDC_PASSWORD)) & ES_PASSWORD);
}

}  // namespace
