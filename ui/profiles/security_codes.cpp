/*
 * Translates between the security page's menu positions and the record's stored codes through two
 * constant tables, searched in order in either direction. An unknown position stores as open
 * system or no encryption, and an unknown authentication code reads back as open. An unknown
 * encryption code returns the caller's current position instead, so the menu stays where it was.
 */
#include "ui/profiles/security_codes.h"

#include "driver/profile_values.h"
#include "ui/profiles/page_auth_encry_dlg.h"

namespace {

using P = CPageAuthEncryDlg;

// One row of a table: a menu position and the code the record stores for it. A lookup compares one
// member and returns the other from the first matching row.
struct CodePair {
  int position;
  std::int32_t code;
};

constexpr CodePair kAuthCodes[] = {
    {P::AUTH_OPEN, kAuthOpenSystem},
    {P::AUTH_SHARED, kAuthSharedKey},
    {P::AUTH_WPA, kAuthWpa},
    {P::AUTH_WPA_PSK, kAuthWpaPsk},
    {P::AUTH_WPA2, kAuthWpa2},
    {P::AUTH_WPA2_PSK, kAuthWpa2Psk},
    {P::AUTH_WPA_NONE, kAuthWpaNone},
    {P::AUTH_WAPI_PSK, kAuthWapiPsk},
    {P::AUTH_WAPI_CERT, kAuthWapiCert},
    {P::AUTH_CCKM, kAuthCckm},
    {P::AUTH_CCX, kAuthCcx},
};

constexpr CodePair kEncryCodes[] = {
    {P::ENCRY_NONE, kEncryNone},
    {P::ENCRY_WEP, kEncryWep},
    {P::ENCRY_TKIP, kEncryTkip},
    {P::ENCRY_AES, kEncryAes},
    {P::ENCRY_SMS4, kEncrySms4},
    {P::ENCRY_TKIP_MFP, kEncryTkipMfp},
    {P::ENCRY_AES_MFP, kEncryAesMfp},
};

}  // namespace

std::int32_t AuthCodeOf(int position) {
  for (const CodePair& pair : kAuthCodes) {
    if (pair.position == position) return pair.code;
  }
  return kAuthOpenSystem;
}

int AuthPositionOf(std::int32_t code) {
  for (const CodePair& pair : kAuthCodes) {
    if (pair.code == code) return pair.position;
  }
  return P::AUTH_OPEN;
}

std::int32_t EncryCodeOf(int position) {
  for (const CodePair& pair : kEncryCodes) {
    if (pair.position == position) return pair.code;
  }
  return kEncryNone;
}

int EncryPositionOf(std::int32_t code, int current) {
  for (const CodePair& pair : kEncryCodes) {
    if (pair.code == code) return pair.position;
  }
  return current;
}
