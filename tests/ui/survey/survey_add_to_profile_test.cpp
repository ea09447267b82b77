// The site survey's Add To Profile: the profile editor arrives filled in with the chosen
// network, and OK stores it.
#include <gtest/gtest.h>

#include <string>

#include "app/language_table.h"
#include "driver/api.h"
#include "driver/profile_values.h"
#include "tests/ui/survey/site_survey_fixture.h"
#include "ui/profiles/profile_editor_dlg.h"

namespace {

using qe::test::kMachine;
using qe::test::kNetworks;
using qe::test::SiteSurveyTest;
using A = CPageAuthEncryDlg;
using E = CProfileEditorDlg;
using S = CPageSystemConfigDlg;

TEST_F(SiteSurveyTest, AddToProfileFillsTheEditorWithTheNetwork) {
  ASSERT_NO_FATAL_FAILURE(Start(std::string(kMachine) + kNetworks));
  FirstScan();
  ASSERT_NO_FATAL_FAILURE(Select("AdHoc-Printer"));
  ui->Click(Control(P::IDC_ADD_PROFILE));
  ASSERT_EQ(window->LowerView(), 4);
  auto& editor = dynamic_cast<E&>(window->View(4));
  const auto sys = [&](int id) { return editor.SystemPage().Item(id); };
  EXPECT_TRUE(editor.IsNewProfile());
  EXPECT_EQ(ui->Text(sys(S::IDC_SSID)), "AdHoc-Printer");
  // The scan list's networks are the SSID choices.
  EXPECT_GE(ui->Items(sys(S::IDC_SSID)).size(), 2u);
  // An ad hoc network: its channel chosen, power save off the table, the preamble a choice.
  EXPECT_TRUE(ui->Visible(sys(S::IDC_CHANNEL)));
  const int channel = ui->Selection(sys(S::IDC_CHANNEL));
  ASSERT_GE(channel, 0);
  EXPECT_EQ(ui->Items(sys(S::IDC_CHANNEL))[static_cast<std::size_t>(channel)], "2");
  EXPECT_FALSE(ui->Enabled(sys(S::IDC_CAM)));
  EXPECT_TRUE(ui->Enabled(sys(S::IDC_PREAMBLE)));
  EXPECT_FALSE(ui->Enabled(editor.TabButton(E::TAB_8021X)));
  const std::string name = ui->Text(sys(S::IDC_PROFILE_NAME));
  ASSERT_FALSE(name.empty());
  // A WEP network: the key is asked for on the security tab.
  ui->Click(editor.TabButton(E::TAB_AUTH_ENCRY));
  EXPECT_EQ(ui->Text(editor.SecurityPage().Item(A::IDC_ENCRY)), g_Language.IDS_WEP);
  ui->TypeText(editor.SecurityPage().Item(A::IDC_KEY1), "1A2B3C4D5E");

  ui->Click(editor.Item(E::IDC_OK));
  EXPECT_EQ(window->LowerView(), 0);
  WLANPROFILE stored{};
  machine.Entry<std::int32_t (*)(WLANPROFILE*, const char*)>("QEWL_ReadProfileData")(
      &stored, name.c_str());
  EXPECT_STREQ(stored.strProfileName, name.c_str());
  EXPECT_EQ(stored.enumNetworkType, kNetworkAdHoc);
  EXPECT_EQ(stored.enumEncryStatus, kEncryWep);
  EXPECT_STREQ(stored.WEPKey1, "1A2B3C4D5E");
  const auto toChannel = machine.Entry<std::int32_t (*)(std::uint32_t)>("QEWL_FrequencyToChannel");
  EXPECT_EQ(toChannel(static_cast<std::uint32_t>(stored.lFreq)), 2);
}

// A WPA2-PSK network: the security tab starts with the network's security and cipher; the key
// typed there reaches the stored record.
TEST_F(SiteSurveyTest, AddToProfileStartsTheSecurityTabWithTheNetworksSecurity) {
  ASSERT_NO_FATAL_FAILURE(Start(std::string(kMachine) + kNetworks));
  FirstScan();
  ASSERT_NO_FATAL_FAILURE(Select("Mixed-BGN"));
  ui->Click(Control(P::IDC_ADD_PROFILE));
  ASSERT_EQ(window->LowerView(), 4);
  auto& editor = dynamic_cast<E&>(window->View(4));
  const auto sec = [&](int id) { return editor.SecurityPage().Item(id); };
  EXPECT_EQ(ui->Text(sec(A::IDC_AUTH)), g_Language.IDS_WPA2PSK);
  EXPECT_EQ(ui->Text(sec(A::IDC_ENCRY)), g_Language.IDS_AES);
  EXPECT_FALSE(ui->Enabled(editor.TabButton(E::TAB_8021X)));
  const std::string name = ui->Text(editor.SystemPage().Item(S::IDC_PROFILE_NAME));
  ui->Click(editor.TabButton(E::TAB_AUTH_ENCRY));
  ui->TypeText(sec(A::IDC_PSK), "mixed-bgn-key");
  ui->Click(editor.Item(E::IDC_OK));

  EXPECT_EQ(window->LowerView(), 0);
  WLANPROFILE stored{};
  machine.Entry<std::int32_t (*)(WLANPROFILE*, const char*)>("QEWL_ReadProfileData")(
      &stored, name.c_str());
  EXPECT_EQ(stored.enumAuthenMode, kAuthWpa2Psk);
  EXPECT_EQ(stored.enumEncryStatus, kEncryAes);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(stored.chPskKey),
                        static_cast<std::size_t>(stored.nPskKeyLen)),
            "mixed-bgn-key");
}

}  // namespace
