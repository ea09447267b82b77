// The 802.1X page's values: preparing the page and its sub-pages for a new or a stored profile,
// taking the controls' values and putting them into a record.
#include <algorithm>
#include <cstring>
#include <string>

#include "driver/api.h"
#include "platform/controls/button.h"
#include "ui/profiles/page_8021x_dlg.h"

namespace {

using P = CPage8021XDlg;

// The record's inner-method codes by position.
constexpr std::int32_t kPeapCodes[] = {26, 13, 6};
// Each table's index is the page's inner position (PEAP 0 to 2, TTLS 0 to 4). Code 26 is in both
// tables, so the method decides which table a stored code is read with.
constexpr std::int32_t kTtlsCodes[] = {72, 71, 26, 73, 4};

// Maps a record code back to its position, and any unknown code to 0. For example, code 6 in
// kPeapCodes gives 2, and code 99 gives 0.
template <std::size_t N>
int PositionOf(const std::int32_t (&codes)[N], std::int32_t code) {
  const auto at = std::find(std::begin(codes), std::end(codes), code);
  return at == std::end(codes) ? 0 : static_cast<int>(at - std::begin(codes));
}

// Zeroes the whole field, then copies at most N-1 bytes, so the field always ends in a NUL. Longer
// text is cut: with N=4, "abcdef" is stored as "abc".
template <std::size_t N>
void Put(char (&field)[N], const std::string& text) {
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

// strnlen stops at N, so a field with no NUL yields all N bytes and no read goes beyond the field.
template <std::size_t N>
std::string TextOf(const char (&field)[N]) {
  return std::string(field, strnlen(field, N));
}

}  // namespace

// The kept values are set before the window check, so a page without a window still has
// PEAP/MSCHAPv2 defaults for Collect.
void CPage8021XDlg::Init8021X() {
  m_nOs = QEWL_GetWinOS();
  m_nPeapInner = INNER_PEAP_MSCHAP2;
  m_nTtlsInner = INNER_TTLS_CHAP;
  m_bSessionResumption = false;
  m_nEapMethod = EAP_PEAP;
  if (!GetHwnd()) return;
  BuildEapMenu();
  plat::Button(Item(IDC_SESSION_RESUMPTION)).SetCheck(false);
  m_identity.ShowValues(CPageNamePasswordDlg::Values{});
  m_clientCert.Prepare(CPageClientCertificationDlg::Values{}, m_nOs);
  m_serverCert.Prepare(CPageServerCertificationDlg::Values{});
  m_eapFast.PrepareNew(CPageEAPFastDlg::Values{});
  m_sso.ShowValues(PROF_SSO{});
  ApplyMethod(EAP_PEAP, INNER_PEAP_MSCHAP2, INNER_TTLS_CHAP);
  EnableCertificateTabs();
  SelectSubTab(SUBTAB_IDENTITY);
}

void CPage8021XDlg::InitEdit8021X(const WLANPROFILE& record, std::span<const PAC_ENTRY> pacList) {
  m_nOs = QEWL_GetWinOS();
  // A stored method code outside EAP_PEAP..EAP_LEAP is clamped to the nearer end of that range.
  const int method = std::clamp<std::int32_t>(record.enumAuthenProtocol, EAP_PEAP, EAP_LEAP);
  const bool ttls = method == EAP_TTLS;
  // The one stored tunnel code is read through the method's table. For TTLS the PEAP inner falls
  // back to MSCHAPv2; a TTLS record with code 71 gives TTLS position 1.
  const int peap = ttls ? INNER_PEAP_MSCHAP2 : PositionOf(kPeapCodes, record.enumTunnel);
  const int ttlsInner = ttls ? PositionOf(kTtlsCodes, record.enumTunnel) : INNER_TTLS_CHAP;
  m_bSessionResumption = record.nSessionResumption != 0;
  m_nEapMethod = method;
  m_nPeapInner = peap;
  m_nTtlsInner = ttlsInner;
  if (!GetHwnd()) return;
  BuildEapMenu();
  plat::Button(Item(IDC_SESSION_RESUMPTION)).SetCheck(m_bSessionResumption);

  CPageNamePasswordDlg::Values identity;
  // Any stored ID mode other than machine loads as user.
  identity.idMode = record.nIDModeIndex == CPageNamePasswordDlg::ID_MACHINE
                        ? CPageNamePasswordDlg::ID_MACHINE
                        : CPageNamePasswordDlg::ID_USER;
  identity.identity = TextOf(record.chID);
  identity.password = TextOf(record.chPassword);
  identity.domain = TextOf(record.chDomainName);
  // Stored password modes outside kSoftToken..kPromptUser are clamped into that range.
  identity.passwordMode = std::clamp<std::int32_t>(record.nPasswordMode, dot1x::kSoftToken,
                                                   dot1x::kPromptUser);
  identity.cache = record.bCacheUserInfo != 0;
  m_identity.ShowValues(identity);

  CPageClientCertificationDlg::Values client;
  client.use = record.bClientCert != 0;
  client.smartCard = record.bClientCertInSmartCard != 0;
  client.chosen.certKey = record.user_cert;
  m_clientCert.Prepare(client, m_nOs);

  CPageServerCertificationDlg::Values server;
  server.use = record.bServerCert != 0;
  server.authority = record.CA_cert;
  server.intermediate = record.bIntermediateCert != 0;
  server.serverName = TextOf(record.chServerName);
  server.rule = record.nServerNameRule == CPageServerCertificationDlg::RULE_END_IN
                    ? CPageServerCertificationDlg::RULE_END_IN
                    : CPageServerCertificationDlg::RULE_EXACT;
  m_serverCert.Prepare(server);

  CPageEAPFastDlg::Values fast;
  fast.provision = record.bProvision != 0;
  fast.pac = record.bPAC != 0;
  // An unknown provisioning code loads as position 0, the first PEAP inner code.
  fast.inner = PositionOf(kPeapCodes, record.enumProvisioningTunnel);
  m_eapFast.PrepareEdit(fast, pacList);
  m_sso.ShowValues(record.ssoInfo);

  ApplyMethod(method, peap, ttlsInner);
  EnableCertificateTabs();
  SelectSubTab(SUBTAB_IDENTITY);
}

void CPage8021XDlg::TakeValues() {
  // Without a window there are no controls to read, so the kept values stay as they were.
  if (!GetHwnd()) return;
  m_bSessionResumption = plat::Button(Item(IDC_SESSION_RESUMPTION)).IsChecked();
  m_identity.TakeValues();
  m_clientCert.TakeValues();
  m_serverCert.TakeValues();
  m_eapFast.TakeValues();
  m_sso.TakeValues();
}

// Writes from the kept values only, without taking the controls, so it reflects the screen only
// after TakeValues (Validate8021X calls it).
void CPage8021XDlg::Collect(WLANPROFILE& record, std::vector<PAC_ENTRY>& pacList) const {
  record.enumAuthenProtocol = m_nEapMethod;
  // Only one inner code is stored: TTLS stores its TTLS inner and every other method its PEAP
  // inner. The positions index the tables directly, as PositionOf produced them.
  record.enumTunnel = m_nEapMethod == EAP_TTLS ? kTtlsCodes[m_nTtlsInner]
                                               : kPeapCodes[m_nPeapInner];
  record.nSessionResumption = m_bSessionResumption ? 1 : 0;

  const CPageNamePasswordDlg::Values& id = m_identity.GetValues();
  record.nIDModeIndex = id.idMode;
  Put(record.chID, id.identity);
  Put(record.chPassword, id.password);
  Put(record.chDomainName, id.domain);
  // No mode is never stored: it becomes the static password mode, which the validation treats
  // alike.
  record.nPasswordMode = id.passwordMode == dot1x::kNoMode ? dot1x::kStaticPassword
                                                           : id.passwordMode;
  record.bCacheUserInfo = id.cache ? 1 : 0;

  const CPageClientCertificationDlg::Values& client = m_clientCert.GetValues();
  record.bClientCert = client.use ? 1 : 0;
  record.bClientCertInSmartCard = client.smartCard ? 1 : 0;
  record.user_cert = client.chosen.certKey;

  const CPageServerCertificationDlg::Values& server = m_serverCert.GetValues();
  record.bServerCert = server.use ? 1 : 0;
  record.CA_cert = server.authority;
  record.bIntermediateCert = server.intermediate ? 1 : 0;
  Put(record.chServerName, server.serverName);
  record.nServerNameRule = server.rule;

  // The provisioning code comes from the command chosen, whatever the language's texts.
  const CPageEAPFastDlg::Values& fast = m_eapFast.GetValues();
  // The clamp keeps the index within kPeapCodes' three entries; for example, 5 becomes 2 and
  // stores code 6.
  record.enumProvisioningTunnel = kPeapCodes[std::clamp(fast.inner, 0, 2)];
  record.bProvision = fast.provision ? 1 : 0;
  record.bPAC = fast.pac ? 1 : 0;
  Put(record.chPACfilepath, m_eapFast.PacList().SelectedPath());
  // The record's PAC list is replaced whole by the sub-page's entries.
  pacList = m_eapFast.PacList().Entries();

  record.ssoInfo = m_sso.GetValues();
}
