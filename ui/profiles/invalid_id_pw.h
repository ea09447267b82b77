// The invalid identity or password prompt: lower view 10.
// A frameless child of the configuration window's lower frame, 529 x 150 dialog units: the
// adapter, the profile and the reason, the identity, password and domain to give again, OK and
// Cancel.
// The agent hands it the reason (1 rejected, 0 timed out) and a copy of the profile being
// connected before it shows the view. OK writes the new credentials (after a rejection) into
// the library, into the prompt's copy and, through the reconnect hook, into the profile the
// agent connects with, then connects at once; Cancel leaves the association dropped.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "agent/ports/invalid_id_prompt_port.h"
#include "ui/window/resize_dlg.h"

class CInvalidIDPW : public CPage<CInvalidIDPW>, public InvalidIdPromptPort {
 public:
  enum {
    IDD = 150,
    IDC_CARDNAME_LABEL = 1027,
    IDC_PROFILENAME_LABEL = 1028,
    IDC_MESSAGE_LABEL = 1029,
    IDC_CARDNAME = 1030,
    IDC_PROFILENAME = 1031,
    IDC_MESSAGE = 1032,
    IDC_IDENTITY_LABEL = 1033,
    IDC_PASSWORD_LABEL = 1034,
    IDC_DOMAIN_LABEL = 1035,
    IDC_IDENTITY = 1036,
    IDC_PASSWORD = 1037,
    IDC_DOMAIN = 1038,
    IDC_OK = 1331,
    IDC_CANCEL = 1372,
  };
  // The record fields that take the entries hold 128 bytes with the terminator.
  static constexpr int kMaxEntry = 127;

  CInvalidIDPW();

  void SetReason(int reason) override { m_nMode = reason; }
  void SetProfile(const WLANPROFILE& profile) override { *m_pProfile = profile; }
  std::string Identity() const override;

  // Called by OK with the record it connects, credentials included.
  void SetReconnectHook(std::function<void(const WLANPROFILE&)> hook) {
    m_onReconnect = std::move(hook);
  }

 private:
  static const ui::Command<CInvalidIDPW> kCommands[];

  void OnInitPage() override;
  void OnShown() override;
  void OnHidden() override;
  void OnOk();
  void OnCancel();
  void ClearEntries() const;
  void ShowEntries() const;
  void SendToWindow(std::uint32_t msg, plat::WParam wParam) const;

  // 1 the identity or password was rejected, 0 the authentication timed out.
  int m_nMode = 1;
  std::unique_ptr<WLANPROFILE> m_pProfile;
  std::function<void(const WLANPROFILE&)> m_onReconnect;
};
