// The credential prompt (PEAP setting): lower view 7.
// A frameless child of the configuration window's lower frame, 529 x 150 dialog units: a line
// that says what is asked, the identity and password with their labels, OK and Cancel.
// The agent prepares it with the identity and a copy of the profile it connects, then runs it
// modally while the window shows it: a one-time password for PEAP or EAP-FAST (identity and
// password may change), otherwise a new password for the fixed identity. OK and Cancel end the
// run with 1 and 2 and return the lower frame to view 0; destroying the prompt ends it with 2.
#pragma once

#include <memory>
#include <string>

#include "agent/ports/credential_prompt_port.h"
#include "ui/window/resize_dlg.h"

class CPeapSettingDlg : public CPage<CPeapSettingDlg>, public CredentialPromptPort {
 public:
  enum {
    IDD = 434,
    IDC_DESCRIPTION = 1515,
    IDC_IDENTITY_LABEL = 1516,
    IDC_IDENTITY = 1245,
    IDC_PASSWORD_LABEL = 1034,
    IDC_PASSWORD = 1037,
    IDC_OK = 1331,
    IDC_CANCEL = 1372,
  };
  // The record fields that take the entries hold 128 bytes with the terminator.
  static constexpr int kMaxEntry = 127;

  CPeapSettingDlg();

  bool Visible() const override;
  void Prepare(std::string_view identity, const WLANPROFILE& profile) override;
  int Run() override;
  std::string Identity() const override { return m_strIdentity; }
  std::string Password() const override { return m_strPassword; }

 private:
  static const ui::Command<CPeapSettingDlg> kCommands[];

  void OnInitPage() override;
  void OnShown() override;
  void OnOk();
  void OnCancel();
  void Answer(int result);

  std::unique_ptr<WLANPROFILE> m_pProfile;
  std::string m_strIdentity;
  std::string m_strPassword;
};
