// The security page's check before its host stores: the WEP keys, the WPA pre-shared key or the
// WAPI key the chosen method uses. A failure is shown in a note beside the key's edit.
#include <string>

#include "app/language_table.h"
#include "platform/controls/edit.h"
#include "ui/profiles/page_8021x_dlg.h"
#include "ui/profiles/page_auth_encry_dlg.h"
#include "ui/profiles/security_keys.h"

namespace {

const LanguageTable& L = g_Language;

}  // namespace

bool CPageAuthEncryDlg::ValidateSecurity() {
  const Values& v = TakeValues();
  // With 802.1X on and an EAP method other than MD5, Open with WEP has no static key to check,
  // while Shared always has one.
  const bool dynamicWep = v.use8021X && m_pHost &&
                          m_pHost->Dot1xPage().GetEapMethod() != CPage8021XDlg::EAP_MD5;
  const bool wep = v.authentication == AUTH_SHARED ||
                   (v.authentication == AUTH_OPEN && v.encryption == ENCRY_WEP && !dynamicWep);
  const bool wpaPsk = v.authentication == AUTH_WPA_PSK || v.authentication == AUTH_WPA2_PSK ||
                      v.authentication == AUTH_WPA_NONE;
  const bool wapiPsk = v.authentication == AUTH_WAPI_PSK;
  // Any other combination, such as an 802.1X method or no encryption, has no key to check.
  if (!wep && !wpaPsk && !wapiPsk) return true;
  // The security tab is brought forward first so the balloon appears on a visible edit.
  if (m_pHost) m_pHost->ShowSecurityTab();
  EnableWepControls(wep);
  if (wep) return CheckWepKeys();
  return wpaPsk ? CheckPsk() : CheckWapiKey();
}

bool CPageAuthEncryDlg::CheckWepKeys() {
  const Values& v = m_values;
  for (std::size_t key = 0; key < v.wepKeys.size(); ++key) {
    const std::string& text = v.wepKeys[key];
    // An empty key is skipped unless it is the transmit key: with transmit key 0, an empty third
    // key passes, while an empty first key is checked.
    if (text.empty() && static_cast<int>(key) != v.transmitKey) continue;
    const bool hex = v.wepFormats[key] == FORMAT_HEX;
    if (IsValidWepKey(text, v.wepFormats[key])) continue;
    // The edit's length limit is set to the format's maximum before the refusal.
    plat::Edit(Item(kKeyEdits[key])).LimitText(hex ? kMaxHexWepKey : kMaxAsciiWepKey);
    return Refuse(kKeyEdits[key], kKeyLabels[key],
                  hex ? L.IDS_MSGHEXWEPKEYINVALID : L.IDS_MSGASCIIWEPKEYINVALID);
  }
  return true;
}

bool CPageAuthEncryDlg::CheckPsk() {
  if (IsValidPsk(m_values.psk)) return true;
  // Only reached for the three WPA PSK methods, so the default branch serves AUTH_WPA_NONE.
  switch (m_values.authentication) {
    case AUTH_WPA_PSK: return Refuse(IDC_PSK, IDC_PSK_LABEL, L.IDS_MSGPSKKEYINVALID);
    case AUTH_WPA2_PSK: return Refuse(IDC_PSK, IDC_PSK_LABEL, L.IDS_MSGWPA2PSKKEYINVALID);
    default: return Refuse(IDC_PSK, IDC_PSK_LABEL, L.IDS_MSGWPANONEKEYINVALID);
  }
}

bool CPageAuthEncryDlg::CheckWapiKey() {
  const Values& v = m_values;
  if (IsValidWapiKey(v.psk, v.pskFormat)) return true;
  // An empty key gets its own note, and any other refused key gets the hex note.
  return Refuse(IDC_PSK, IDC_PSK_LABEL, v.psk.empty() ? L.IDS_MSGWAPIPSKKEYINVALID
                                       : L.IDS_MSGHEXWAPIPSKKEYINVALID);
}

bool CPageAuthEncryDlg::Refuse(int editId, int labelId, const std::string& note) {
  const plat::Edit edit(Item(editId));
  edit.Focus();
  // The balloon's title is the text of the key's label. Returns false so callers can return its
  // result directly.
  edit.ShowBalloonTip(plat::GetWindowText(Item(labelId)).c_str(), note.c_str(), TTI_ERROR);
  return false;
}
