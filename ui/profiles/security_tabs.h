// What the authentication and encryption page and the 802.1X page ask of the editor that hosts
// them (the profile editor or the security editor): the network type, the other tabs they
// switch, and each other.
#pragma once

#include <cstdint>

class CPageAuthEncryDlg;
class CPage8021XDlg;

class ISecurityTabs {
 public:
  virtual ~ISecurityTabs() = default;

  // True in the profile editor, false in the security editor.
  virtual bool InProfileEditor() const = 0;
  // The network the security is for: 1 infrastructure, 0 ad hoc (the system configuration
  // page's choice in the profile editor, the scanned network's in the security editor).
  virtual std::int32_t NetworkType() const = 0;
  virtual void Enable8021XTab(bool enable) = 0;
  virtual void EnableWapiTab(bool enable) = 0;
  // Brings the authentication and encryption tab to the front.
  virtual void ShowSecurityTab() = 0;
  virtual CPageAuthEncryDlg& SecurityPage() = 0;
  virtual CPage8021XDlg& Dot1xPage() = 0;
};
