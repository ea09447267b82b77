// The security page's values: its two preparations, a stored record read in and put back, and
// the values taken from and shown in the controls.
#include <algorithm>
#include <cstring>

#include "platform/controls/button.h"
#include "ui/profiles/page_auth_encry_dlg.h"
#include "ui/profiles/security_codes.h"
#include "ui/profiles/security_menus.h"

namespace {

using P = CPageAuthEncryDlg;

// The method for a scanned network's security class (1 to 8); the older systems have no WPA2.
int MethodOfClass(int securityClass, std::int32_t os) {
  // Class 3, like any value without a case, gives AUTH_WPA_NONE; InitNewSecurity passes only
  // classes 1 to 8.
  switch (securityClass) {
    case 1: return P::AUTH_WPA;
    case 2: return P::AUTH_WPA_PSK;
    case 4: return os > 5 ? P::AUTH_WPA2 : P::AUTH_WPA;
    case 5: return os > 5 ? P::AUTH_WPA2_PSK : P::AUTH_WPA_PSK;
    case 6: return P::AUTH_WAPI_PSK;
    case 7: return P::AUTH_WAPI_CERT;
    case 8: return P::AUTH_CCKM;
    default: return P::AUTH_WPA_NONE;
  }
}

// Reads up to all 64 bytes and stops at the first zero, so an unterminated field yields at most 64
// characters.
std::string KeyText(const char (&field)[64]) { return {field, strnlen(field, sizeof field)}; }

void PutKey(char (&field)[64], const std::string& text) {
  std::memset(field, 0, sizeof field);
  // Clears the field and then copies at most 63 bytes, so the field always ends in zero; a
  // 70-character key is stored as its first 63.
  std::memcpy(field, text.data(), std::min(text.size(), sizeof field - 1));
}

}  // namespace

void CPageAuthEncryDlg::InitNewSecurity(int securityClass, int cipher, bool needsSecurity) {
  // The network type survives the reset below: it comes from the host if there is one, otherwise
  // from the old values.
  const std::int32_t networkType = m_pHost ? m_pHost->NetworkType() : m_values.networkType;
  m_values = Values{};
  m_values.networkType = networkType;
  if (needsSecurity && securityClass >= 1 && securityClass <= 8) {
    m_values.authentication = MethodOfClass(securityClass, m_nOs);
    // TKIP and SMS4 are kept, and any other cipher becomes AES.
    m_values.encryption =
        cipher == ENCRY_TKIP ? ENCRY_TKIP : cipher == ENCRY_SMS4 ? ENCRY_SMS4 : ENCRY_AES;
  } else if (needsSecurity) {
    // A network that needs security but has no class in 1 to 8 gets WEP with the default
    // authentication.
    m_values.encryption = ENCRY_WEP;
  }
  // The controls are filled first because the rules read some of them, for example
  // ApplyShowPassword reads the show-password box.
  ShowValues();
  ApplyAuthentication(m_values.authentication);
}

void CPageAuthEncryDlg::LoadRecord(const WLANPROFILE& record) {
  Values& v = m_values;
  // Only m_values changes here; no control is touched.
  v.authentication = AuthPositionOf(record.enumAuthenMode);
  // The current encryption is passed to EncryPositionOf as its fallback.
  v.encryption = EncryPositionOf(record.enumEncryStatus, v.encryption);
  v.use8021X = record.b8021X != 0;
  // Stored key numbers are 1-based: 1 gives 0, 0 clamps to 0, and 9 clamps to 3.
  v.transmitKey = std::clamp(record.wepDefaultKey - 1, 0, 3);
  const char(*keys[])[64] = {&record.WEPKey1, &record.WEPKey2, &record.WEPKey3, &record.WEPKey4};
  const std::int32_t types[] = {record.WEPKey1Type, record.WEPKey2Type, record.WEPKey3Type,
                                record.WEPKey4Type};
  for (std::size_t key = 0; key < v.wepKeys.size(); ++key) {
    v.wepKeys[key] = KeyText(*keys[key]);
    // Any type other than ASCII is read as hex.
    v.wepFormats[key] = types[key] == FORMAT_ASCII ? FORMAT_ASCII : FORMAT_HEX;
  }
  // The length is clamped to 0..kMaxPsk, and the key is then cut at its first zero byte, so a
  // length of 10 over "abc" followed by zeros gives "abc".
  const std::size_t length = static_cast<std::size_t>(std::clamp(record.nPskKeyLen, 0, kMaxPsk));
  v.psk.assign(reinterpret_cast<const char*>(record.chPskKey), length);
  v.psk.resize(strnlen(v.psk.c_str(), length));
  // Any type other than hex is read as ASCII.
  v.pskFormat = record.nPskKeyType == FORMAT_HEX ? FORMAT_HEX : FORMAT_ASCII;
}

void CPageAuthEncryDlg::InitEditSecurity() {
  if (m_pHost) m_values.networkType = m_pHost->NetworkType();
  // The stored encryption and 802.1X flag are saved because ApplyAuthentication rewrites both.
  const int encryption = m_values.encryption;
  const bool use8021X = m_values.use8021X;
  ShowValues();
  ApplyAuthentication(m_values.authentication);
  // The stored encryption, unless the method it came with was replaced by one that greys it.
  const std::optional<bool> allowed =
      EncryStatesFor(Context(), m_values.authentication)[static_cast<std::size_t>(encryption)];
  // A position with no state in the table counts as allowed.
  if (allowed.value_or(true)) {
    m_values.encryption = encryption;
    ShowEncryChoice();
    if (encryption == ENCRY_NONE || encryption == ENCRY_WEP) ApplyEncryption();
  }
  // The methods that always use 802.1X keep the box checked.
  if (!Uses8021X(m_values.authentication)) {
    m_values.use8021X = use8021X;
    plat::Button(Item(IDC_USE_8021X)).SetCheck(use8021X);
  }
  // Applied again because the restored box changes the 802.1X tab and the WEP controls.
  ApplyDot1xRule();
  // Passwords always start masked when a profile is opened.
  plat::Button(Item(IDC_SHOW_PASSWORD)).SetCheck(false);
  ApplyShowPassword();
}

void CPageAuthEncryDlg::ShowValues() {
  LoadingScope loading(*this);
  const Values& v = m_values;
  for (std::size_t key = 0; key < kKeyEdits.size(); ++key) {
    plat::SetWindowText(Item(kKeyEdits[key]), v.wepKeys[key].c_str());
    plat::Button(Item(kTxKeys[key])).SetCheck(static_cast<int>(key) == v.transmitKey);
    ShowKeyFormat(static_cast<int>(key));
  }
  plat::SetWindowText(Item(IDC_PSK), v.psk.c_str());
  ShowPskFormat();
  plat::Button(Item(IDC_USE_8021X)).SetCheck(v.use8021X);
  plat::Button(Item(IDC_SHOW_PASSWORD)).SetCheck(v.showPassword);
  ShowAuthChoice();
  ShowEncryChoice();
}

// Reads only the texts, the transmit radio and the check boxes; authentication, encryption and key
// formats are set by the handlers and kept. With no radio checked, transmitKey is unchanged.
const CPageAuthEncryDlg::Values& CPageAuthEncryDlg::TakeValues() {
  Values& v = m_values;
  for (std::size_t key = 0; key < kKeyEdits.size(); ++key) {
    v.wepKeys[key] = plat::GetWindowText(Item(kKeyEdits[key]));
    if (plat::Button(Item(kTxKeys[key])).IsChecked()) v.transmitKey = static_cast<int>(key);
  }
  v.psk = plat::GetWindowText(Item(IDC_PSK));
  v.use8021X = plat::Button(Item(IDC_USE_8021X)).IsChecked();
  v.showPassword = plat::Button(Item(IDC_SHOW_PASSWORD)).IsChecked();
  return v;
}

void CPageAuthEncryDlg::StoreRecord(WLANPROFILE& record) const {
  const Values& v = m_values;
  record.enumAuthenMode = AuthCodeOf(v.authentication);
  record.enumEncryStatus = EncryCodeOf(v.encryption);
  char(*keys[])[64] = {&record.WEPKey1, &record.WEPKey2, &record.WEPKey3, &record.WEPKey4};
  std::int32_t* types[] = {&record.WEPKey1Type, &record.WEPKey2Type, &record.WEPKey3Type,
                           &record.WEPKey4Type};
  for (std::size_t key = 0; key < v.wepKeys.size(); ++key) {
    PutKey(*keys[key], v.wepKeys[key]);
    *types[key] = v.wepFormats[key];
  }
  // Written 1-based, so transmit key 0 is stored as 1.
  record.wepDefaultKey = v.transmitKey + 1;
  // The key may fill the whole field with no terminator, and nPskKeyLen carries its length.
  const std::size_t length = std::min(v.psk.size(), sizeof record.chPskKey);
  std::memset(record.chPskKey, 0, sizeof record.chPskKey);
  std::memcpy(record.chPskKey, v.psk.data(), length);
  record.nPskKeyLen = static_cast<std::int32_t>(length);
  record.nPskKeyType = v.pskFormat;
  record.b8021X = v.use8021X ? 1 : 0;
}
