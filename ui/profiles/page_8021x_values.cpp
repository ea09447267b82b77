// Placeholder bodies of the page's host operations, replaced by the page's rules.
#include "ui/profiles/page_8021x_dlg.h"

void CPage8021XDlg::Init8021X() { m_nEapMethod = EAP_PEAP; }
void CPage8021XDlg::InitEdit8021X(const WLANPROFILE& record, std::span<const PAC_ENTRY>) {
  m_nEapMethod = record.enumAuthenProtocol;
}
bool CPage8021XDlg::Validate8021X() { return true; }
void CPage8021XDlg::TakeValues() {}
void CPage8021XDlg::Collect(WLANPROFILE& record, std::vector<PAC_ENTRY>&) const {
  record.enumAuthenProtocol = m_nEapMethod;
}
void CPage8021XDlg::ChooseEapMethod(int method) { m_nEapMethod = method; }
