// The single sign-on sub-tab of the 802.1X page (a newer system's): single sign-on on, machine
// authentication allowed and the logon type (pre-logon, post-logon); the two dependent choices
// follow the enable box.
// A frameless child of the 802.1X page's sub-page area.
#pragma once

#include "driver/records/profile.h"
#include "ui/window/resize_dlg.h"

class CPageProfileSSODlg : public CPage<CPageProfileSSODlg> {
 public:
  enum {
    IDD = 446,
    IDC_ENABLE = 1517,
    IDC_ENABLE_LABEL = 1518,
    IDC_ALLOW_MACHINE = 1594,
    IDC_ALLOW_MACHINE_LABEL = 1595,
    IDC_LOGON_LABEL = 1596,
    IDC_PRE_LOGON = 1597,
    IDC_PRE_LOGON_LABEL = 1599,
    IDC_POST_LOGON = 1598,
    IDC_POST_LOGON_LABEL = 1593,
  };

  CPageProfileSSODlg();

  // Shows a profile's single sign-on bits.
  void ShowValues(PROF_SSO values);
  // The bits the controls hold.
  PROF_SSO TakeValues();
  PROF_SSO GetValues() const { return m_values; }

 private:
  static const ui::Command<CPageProfileSSODlg> kCommands[];

  void OnInitPage() override;
  void OnEnable();

  PROF_SSO m_values{};
};
