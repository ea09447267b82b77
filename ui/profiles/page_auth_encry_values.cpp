// Placeholder bodies of the page's host operations, replaced by the page's rules.
#include "ui/profiles/page_auth_encry_dlg.h"

void CPageAuthEncryDlg::InitNewSecurity(int, int, bool) {}
void CPageAuthEncryDlg::LoadRecord(const WLANPROFILE&) {}
void CPageAuthEncryDlg::InitEditSecurity() {}
bool CPageAuthEncryDlg::ValidateSecurity() { return true; }
const CPageAuthEncryDlg::Values& CPageAuthEncryDlg::TakeValues() { return m_values; }
void CPageAuthEncryDlg::StoreRecord(WLANPROFILE&) const {}
