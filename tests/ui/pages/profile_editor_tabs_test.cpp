// The controls of the profile editor's tab pages: each page is made in a
// host window, a few controls that matter are checked by id (class, text,
// visibility), and every control must lie inside its page with no two
// visible controls on top of each other. A combo box's template height is
// that of its dropped list, which may reach past the page; its closed field
// is what must fit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/controls/combo_box.h"
#include "platform/controls/edit.h"
#include "ui/profiles/page_8021x_dlg.h"
#include "ui/profiles/page_as_cert_dlg.h"
#include "ui/profiles/page_auth_encry_dlg.h"
#include "ui/profiles/page_system_config_dlg.h"
#include "ui/profiles/page_user_cert_dlg.h"
#include "ui/profiles/page_wapi_dlg.h"
#include "tests/ui/pages/page_test.h"

namespace {

class ProfileEditorTabs : public qe::test::PageTest {};

TEST_F(ProfileEditorTabs, SystemConfiguration) {
  CPageSystemConfigDlg page;
  using P = CPageSystemConfigDlg;
  Check(page, {
                  {P::IDC_PROFILE_LABEL, "Static", "IDS_PROF_PROFILE"},
                  {P::IDC_PROFILE_ID_LABEL, "Static", "IDS_PROF_PROFILE_ID", false},
                  {P::IDC_PROFILE_ID, "Edit", "", false},
                  {P::IDC_SSID, "ComboBox", ""},
                  {P::IDC_NETTYPE, "QeMenuButton", ""},
                  {P::IDC_CAM_LABEL, "Static", "IDS_SYS_CAM"},
                  {P::IDC_USE_RTS_LABEL, "Static", "IDS_SYS_CHECK_RTS"},
                  {P::IDC_RTS_SLIDER, "QeSlider", ""},
                  {P::IDC_FRAG_MIN, "Static", "256"},
                  {P::IDC_FRAG_MAX, "Static", "2346"},
                  {P::IDC_DIAGNOSTIC_LABEL, "Static", "IDS_PROF_DIAGNOSTIC_CAP"},
              });
  // The SSID box takes a typed name, up to 32 characters; the name likewise.
  const plat::Hwnd ssid = page.Item(P::IDC_SSID);
  EXPECT_EQ(plat::GetStyle(ssid) & CBS_DROPDOWNLIST, CBS_DROPDOWN);
  ui->TypeText(ssid, std::string(40, 's'));
  EXPECT_EQ(plat::ComboBox(ssid).GetText(), std::string(32, 's'));
  EXPECT_EQ(plat::Edit(page.Item(P::IDC_PROFILE_NAME)).GetLimitText(), 32);
  EXPECT_EQ(plat::Edit(page.Item(P::IDC_PROFILE_ID)).GetLimitText(), 3);
  for (const int number : {P::IDC_PROFILE_ID, P::IDC_RTS, P::IDC_FRAG}) {
    EXPECT_TRUE(plat::GetStyle(page.Item(number)) & ES_NUMBER) << number;
  }
}

TEST_F(ProfileEditorTabs, AuthenticationAndEncryption) {
  CPageAuthEncryDlg page;
  using P = CPageAuthEncryDlg;
  // Shown as Open with None: no 802.1X, no key format for WAPI, no show-password setting.
  Check(page, {
                  {P::IDC_AUTH_LABEL, "Static", "IDS_AUTHTYPE"},
                  {P::IDC_AUTH, "QeMenuButton", "IDS_OPENSYSTEM"},
                  {P::IDC_USE_8021X_LABEL, "Static", "IDS_USE8021X", false},
                  {P::IDC_PSK_FORMAT, "QeMenuButton", "IDS_ASCII", false},
                  {P::IDC_WEP_KEYS_CAPTION, "QeSeparator", "IDS_AUTH_WEPKEY"},
                  {P::IDC_KEY4_LABEL, "Static", "IDS_AUTH_KEY4"},
                  {P::IDC_KEY3_FORMAT, "QeMenuButton", "IDS_HEXA"},
                  {P::IDC_SHOW_PASSWORD_LABEL, "Static", "IDS_SHOW_PASSWORD", false},
              });
  // Every key starts masked; the pre-shared key takes up to 64 characters.
  for (const int key : {P::IDC_PSK, P::IDC_KEY1, P::IDC_KEY2, P::IDC_KEY3, P::IDC_KEY4}) {
    EXPECT_TRUE(plat::GetStyle(page.Item(key)) & ES_PASSWORD) << key;
  }
  EXPECT_EQ(plat::Edit(page.Item(P::IDC_PSK)).GetLimitText(), 64);
  // The transmit key radios are one group.
  EXPECT_TRUE(plat::GetStyle(page.Item(P::IDC_TX_KEY1)) & WS_GROUP);
  EXPECT_FALSE(plat::GetStyle(page.Item(P::IDC_TX_KEY2)) & WS_GROUP);
}

TEST_F(ProfileEditorTabs, EightOhTwoOneXAndWapiKeepTheirSubTabPlacesHidden) {
  CPage8021XDlg dot1x;
  using X = CPage8021XDlg;
  Check(dot1x, {
                   {X::IDC_EAP_LABEL, "Static", "IDS_AUTH_AUTH_TYPE"},
                   {X::IDC_EAP, "QeMenuButton", "IDS_8021X_EAP_PEAP"},
                   {X::IDC_INNER_LABEL, "Static", "IDS_AUTHPROTOCOAL"},
                   {X::IDC_SESSION_RESUMPTION, "Button", ""},
                   {X::IDC_SESSION_RESUMPTION_LABEL, "Static", "IDS_8021X_SESSION_RESUMPTION"},
                   {X::IDC_TAB_IDENTITY, "Static", "Static", false},
                   {X::IDC_TAB_SSO, "Static", "Static", false},
                   {X::IDC_TAB_AREA, "Static", "I'm TAB size.", false},
               });
  CPageWAPIDlg wapi;
  using W = CPageWAPIDlg;
  Check(wapi, {
                  {W::IDC_TAB_HOST, "Static", "Static", false},
                  {W::IDC_TAB_USER_CERT, "Static", "Static", false},
                  {W::IDC_TAB_AS_CERT, "Static", "Static", false},
                  {W::IDC_TAB_AREA, "Static", "I'm TAB size.", false},
              });
}

TEST_F(ProfileEditorTabs, WapiCertificatePagesDifferOnlyInTheirHeading) {
  namespace C = cert_page;
  const auto common = [](Expected heading) {
    std::vector<Expected> all{heading};
    all.insert(all.end(), {
                              {C::IDC_PATH, "Edit", ""},
                              {C::IDC_BROWSE, "QeShadeButton", "IDS_BTN_BROWSER"},
                              {C::IDC_ISSUED_TO_LABEL, "Static", "IDS_ISSUETO"},
                              {C::IDC_ISSUED_BY_LABEL, "Static", "IDS_ISSUEBY"},
                              {C::IDC_EXPIRATION_LABEL, "Static", "IDS_EXPIREON"},
                              {C::IDC_EXPIRATION, "Static", ""},
                          });
    return all;
  };
  CPageUserCertDlg user;
  Check(user, common({CPageUserCertDlg::IDC_HEADING, "Static", "IDS_USE_USER_CERT"}));
  CPageASCertDlg as;
  Check(as, common({CPageASCertDlg::IDC_HEADING, "Static", "IDS_USE_AS_CERT"}));
  // The path is shown, not typed.
  EXPECT_FALSE(plat::IsWindowEnabled(user.Item(C::IDC_PATH)));
  EXPECT_FALSE(plat::IsWindowEnabled(as.Item(C::IDC_PATH)));
}

}  // namespace
