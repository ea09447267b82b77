// The 802.1X page's check at the host's OK: the credentials the method needs and the server
// name's rule. The first failure shows its text, brings its sub-tab to the front and fails.
#include <algorithm>
#include <string>

#include "app/language_table.h"
#include "app/message_box_dlg.h"
#include "ui/profiles/cert_store_list.h"
#include "ui/profiles/page_8021x_dlg.h"

namespace {

// A server name that must end in the given name needs a dot that is not its only one at its
// start or end.
bool DotRuleKept(const std::string& name) {
  // Counts every dot in the name, so "a.b.c" gives 2 and passes at once without any check of where
  // the dots sit.
  const auto dots = std::count(name.begin(), name.end(), '.');
  if (dots == 0) return false;
  if (dots > 1) return true;
  // With exactly one dot, its place decides: ".com" (dot at 0) and "corp." (dot at size-1) fail,
  // while "corp.com" (dot at 4 of 8) passes.
  const std::size_t at = name.find('.');
  return at != 0 && at != name.size() - 1;
}

}  // namespace

// The controls' values are taken first, so the checks see what is on screen. An OS generation code
// of 10 or more uses the newer rules; anything lower uses the older ones.
bool CPage8021XDlg::Validate8021X() {
  TakeValues();
  return m_nOs >= 10 ? ValidateNewer() : ValidateOlder();
}

// Switches to the failing sub-tab after the message, so the user lands on the field at fault. It
// always returns false, so callers can return its result directly.
bool CPage8021XDlg::Fail(const std::string& text, SubTab tab) {
  ShowMessageDialog(text.c_str());
  SelectSubTab(tab);
  return false;
}

bool CPage8021XDlg::ValidateNewer() {
  const LanguageTable& l = g_Language;
  const CPageNamePasswordDlg::Values& id = m_identity.GetValues();
  // No mode counts as static here, just as Collect stores no mode as the static password mode.
  const bool staticMode = id.passwordMode == dot1x::kStaticPassword ||
                          id.passwordMode == dot1x::kNoMode;
  const bool peap = m_nEapMethod == EAP_PEAP;
  // PEAP with MSCHAPv2 always needs a password. PEAP with GTC, and LEAP, need one only when the
  // password mode is static or none.
  const bool needsPassword =
      (peap && m_nPeapInner == INNER_PEAP_MSCHAP2) ||
      (((peap && m_nPeapInner == INNER_PEAP_GTC) || m_nEapMethod == EAP_LEAP) && staticMode);
  const bool needsClientCert =
      (peap && m_nPeapInner == INNER_PEAP_TLS) || m_nEapMethod == EAP_TLS;

  // Soft-token mode is the only mode that may leave the identity empty.
  if (id.identity.empty() && id.passwordMode != dot1x::kSoftToken) {
    return Fail(l.IDS_IDREQUIRED, SUBTAB_IDENTITY);
  }
  if (needsPassword && id.password.empty()) return Fail(l.IDS_PWDREQUIRED, SUBTAB_IDENTITY);
  // The client certificate is checked only when the method uses one and its sub-tab's use flag is
  // set. The chosen check runs before the expiry check, so CertExpired is only asked about a
  // chosen certificate.
  if (needsClientCert && m_clientCert.GetValues().use) {
    if (!m_clientCert.HasChosen()) return Fail(l.IDS_CHECKRULE5, SUBTAB_CLIENT_CERT);
    if (CertExpired(m_clientCert.GetValues().chosen)) {
      return Fail(l.IDS_ERROR_CERT_INVALID_EXPDAT, SUBTAB_CLIENT_CERT);
    }
  }
  // The server checks run only after every identity and client check passes, so their messages
  // come last.
  return ValidateServer();
}

bool CPage8021XDlg::ValidateOlder() {
  const LanguageTable& l = g_Language;
  const CPageNamePasswordDlg::Values& id = m_identity.GetValues();
  const int method = m_nEapMethod;
  if (id.identity.empty() && id.passwordMode != dot1x::kSoftToken) {
    return Fail(l.IDS_IDREQUIRED, SUBTAB_IDENTITY);
  }
  // An empty password fails for TTLS, FAST, LEAP and PEAP with any inner method but TLS. MD5 fails
  // with its own message, and other methods pass.
  if (id.password.empty()) {
    const bool needed = method == EAP_TTLS || method == EAP_FAST || method == EAP_LEAP ||
                        (method == EAP_PEAP && m_nPeapInner != INNER_PEAP_TLS);
    if (needed) return Fail(l.IDS_PWDREQUIRED, SUBTAB_IDENTITY);
    if (method == EAP_MD5) return Fail(l.IDS_CHECKRULE4, SUBTAB_IDENTITY);
  }
  // Under the older rules, the use flag alone triggers this check whatever the method, and there
  // is no expiry check.
  if (m_clientCert.GetValues().use && !m_clientCert.HasChosen()) {
    return Fail(l.IDS_CHECKRULE5, SUBTAB_CLIENT_CERT);
  }
  return ValidateServer();
}

bool CPage8021XDlg::ValidateServer() {
  const CPageServerCertificationDlg::Values& server = m_serverCert.GetValues();
  // Without a server certificate, the name and its rule are not checked at all.
  if (!server.use) return true;
  if (server.serverName.empty()) {
    return Fail(g_Language.IDS_SERVER_NAME_REQUIRED, SUBTAB_SERVER_CERT);
  }
  // The exact rule accepts any non-empty name; only the end-in rule needs DotRuleKept.
  if (server.rule == CPageServerCertificationDlg::RULE_END_IN && !DotRuleKept(server.serverName)) {
    return Fail(g_Language.IDS_CHECKRULE7, SUBTAB_SERVER_CERT);
  }
  return true;
}
