// The identity sub-tab of the 802.1X page: the identity mode (the user's or the machine's), the
// identity, password and domain, the password mode (soft token, static password, Windows logon,
// prompt user), show password and the cache of user information.
// A frameless child of the 802.1X page's sub-page area.
//
// The 802.1X page arranges the controls for its EAP method (Arrange) and hears of the user's
// identity-mode and password-mode choices.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "ui/profiles/dot1x_arrangement.h"
#include "ui/window/resize_dlg.h"

class CPageNamePasswordDlg : public CPage<CPageNamePasswordDlg> {
 public:
  enum {
    IDD = 200,
    IDC_ID_MODE = 1471,
    IDC_IDENTITY_LABEL = 1244,
    IDC_IDENTITY = 1245,
    IDC_PASSWORD_LABEL = 1476,
    IDC_PASSWORD = 1472,
    IDC_DOMAIN_LABEL = 1037,
    IDC_DOMAIN = 1038,
    IDC_MODE_LABEL = 1477,
    IDC_SOFT_TOKEN = 1474,
    IDC_SOFT_TOKEN_LABEL = 1478,
    IDC_STATIC_PASSWORD = 1475,
    IDC_STATIC_PASSWORD_LABEL = 1479,
    IDC_WINDOWS_LOGON = 1613,
    IDC_WINDOWS_LOGON_LABEL = 1614,
    IDC_PROMPT_USER = 1600,
    IDC_PROMPT_USER_LABEL = 1601,
    IDC_SHOW_PASSWORD = 1418,
    IDC_SHOW_PASSWORD_LABEL = 1419,
    IDC_CACHE = 1632,
    IDC_CACHE_LABEL = 1633,
  };

  // Identity modes (positions of the identity-mode box).
  enum IdMode { ID_USER = 0, ID_MACHINE = 1 };

  struct Values {
    int idMode = ID_USER;
    std::string identity;
    std::string password;
    std::string domain;
    int passwordMode = dot1x::kStaticPassword;  // dot1x::kNoMode when none is checked
    bool cache = true;
  };

  CPageNamePasswordDlg();

  // Shows `values` (the identity-mode rules applied) and clears show password.
  void ShowValues(const Values& values);
  // Takes the controls' values.
  const Values& TakeValues();
  const Values& GetValues() const { return m_values; }

  // The EAP method the 802.1X page has chosen and the system's generation.
  void SetMethod(int method, int osGeneration);
  // The identity-mode choice as the user makes it (rules of the mode).
  void ChooseIdMode(int mode);
  // The PEAP choice: user identity, the box disabled, password and domain disabled; the
  // identity edit enabled only on an older system.
  void ApplyPeap();
  // The PEAP inner choice on an older system: the password follows it (not for EAP-TLS).
  void ApplyOlderPeapInner(bool passwordNeeded);
  // The arrangement of a newer system.
  void Arrange(const dot1x::Arrangement& arrangement);

  // The 802.1X page hears of the user's identity-mode and password-mode choices.
  void SetListeners(std::function<void()> onIdMode, std::function<void()> onPasswordMode) {
    m_onIdMode = std::move(onIdMode);
    m_onPasswordMode = std::move(onPasswordMode);
  }

 private:
  static const ui::Command<CPageNamePasswordDlg> kCommands[];

  void OnInitPage() override;
  void OnIdModeChange();
  void OnPasswordModeClick();
  void OnShowPassword();
  void ApplyIdMode();
  void CheckMode(int mode);
  int CheckedMode() const;
  void Enable(std::initializer_list<int> ids, bool enable);
  void Show(std::initializer_list<int> ids, bool show);

  Values m_values;
  int m_nMethod = 0;
  int m_nOs = 10;
  std::function<void()> m_onIdMode;
  std::function<void()> m_onPasswordMode;
};
