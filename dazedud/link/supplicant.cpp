/*
 * Models how an access point and its authentication server respond to a station's connection
 * profile. Admit compares the profile's authentication and encryption codes with the network's
 * security kind. It decides whether the station associates, which key exchange follows, which
 * codes are reported and, through the key helpers below, whether the key matches. CheckIdentity
 * answers an 802.1X identity. It checks the server's reaction first, then the server certificate
 * for TLS-based methods. It then looks up the account with FindAccount and finally checks the
 * client certificate or the password, including an expired password.
 */
#include "dazedud/link/supplicant.h"

#include <algorithm>
#include <cctype>
#include <span>
#include <string_view>

#include "dazedud/link/crypto_sha1.h"

namespace dz {
namespace {

// Profile codes of the authentication mode and the encryption.
constexpr std::int32_t kAuthOpen = 0, kAuthShared = 1, kAuthAuto = 2, kAuthWpa = 3,
                       kAuthWpaPsk = 4, kAuthWpaNone = 5, kAuthWpa2 = 6, kAuthWpa2Psk = 7,
                       kAuthWapiPsk = 10, kAuthWapiCert = 11, kAuthCckm = 13, kAuthCcx = 14;
// WEP is code 0, so a profile whose encryption field is zero asks for WEP, not for no encryption.
constexpr std::int32_t kEncWep = 0, kEncNone = 1, kEncTkip = 4, kEncAes = 6, kEncSms4 = 9,
                       kEncTkipMfp = 10, kEncAesMfp = 11;
// EAP methods and the inner methods that matter here.
constexpr std::int32_t kEapPeap = 0, kEapTls = 1, kEapTtls = 2, kEapFast = 3;
constexpr std::int32_t kInnerMschapV2 = 26, kInnerTls = 13;

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  // The size test comes first so std::equal never reads past b; each char goes through unsigned
  // char because tolower on a negative char is undefined.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// Hexadecimal digits, two per byte.
bool HexBytes(std::string_view text, std::vector<std::uint8_t>& out) {
  // Odd lengths fail; an empty text succeeds with an empty out.
  if (text.size() % 2 != 0) return false;
  // On a bad digit further on, out keeps the bytes decoded so far.
  out.clear();
  for (std::size_t i = 0; i < text.size(); i += 2) {
    const auto digit = [](char c) {
      const auto u = static_cast<unsigned char>(c);
      if (std::isdigit(u)) return c - '0';
      // Only a-f and A-F reach here, so e.g. 'C' gives 12.
      if (std::isxdigit(u)) return std::tolower(u) - 'a' + 10;
      return -1;
    };
    const int high = digit(text[i]), low = digit(text[i + 1]);
    if (high < 0 || low < 0) return false;
    // For example "3f" gives 3 * 16 + 15 = 63.
    out.push_back(static_cast<std::uint8_t>(high * 16 + low));
  }
  return true;
}

std::span<const std::uint8_t> Bytes(std::string_view text) {
  // Views the characters as bytes without copying; the span is only valid while the text's storage
  // lives.
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

bool OffersCipher(const NetworkDescription& n, std::int32_t encryption) {
  Cipher wanted{};
  // WEP, no encryption and unknown codes offer no cipher, so the profile never fits a WPA, WPA2 or
  // WAPI network.
  if (encryption == kEncTkip || encryption == kEncTkipMfp) {
    wanted = Cipher::kTkip;
  } else if (encryption == kEncAes || encryption == kEncAesMfp) {
    wanted = Cipher::kCcmp;
  } else if (encryption == kEncSms4) {
    wanted = Cipher::kSms4;
  } else {
    return false;
  }
  const auto& pairwise = n.pairwise;
  if (std::find(pairwise.begin(), pairwise.end(), wanted) != pairwise.end()) return true;
  // A network whose pairwise list says "use group" also fits when its group cipher is the wanted
  // one.
  return std::find(pairwise.begin(), pairwise.end(), Cipher::kUseGroup) != pairwise.end() &&
         n.group == wanted;
}

// The settings' transmit key must be the network's key at its index: the
// access point holds that one key.
bool WepKeyMatches(const NetworkDescription& n, const WLANPROFILE& s) {
  // A default key outside 1 to 4 falls back to key 1, e.g. 0 gives 1 and 3 stays 3.
  const std::int32_t index = s.wepDefaultKey >= 1 && s.wepDefaultKey <= 4 ? s.wepDefaultKey : 1;
  if (n.wepKey.empty() || index != n.wepKeyIndex) return false;
  // Pointers to the four fields let index - 1 pick the transmit key's text.
  const char(*const texts[])[64] = {&s.WEPKey1, &s.WEPKey2, &s.WEPKey3, &s.WEPKey4};
  const std::int32_t types[] = {s.WEPKey1Type, s.WEPKey2Type, s.WEPKey3Type, s.WEPKey4Type};
  const std::string text = FieldText(*texts[index - 1]);
  std::vector<std::uint8_t> key;
  // Type 0 means hexadecimal digits; any other type uses the characters themselves as key bytes.
  if (types[index - 1] == 0) {
    if (!HexBytes(text, key)) return false;
  } else {
    key.assign(text.begin(), text.end());
  }
  return key == n.wepKey;
}

// The settings' pre-shared key as typed: at most 64 characters.
std::string_view PskText(const WLANPROFILE& s) {
  // Negative lengths give an empty text and longer ones are cut to 64.
  const auto length = static_cast<std::size_t>(std::clamp(s.nPskKeyLen, 0, 64));
  return {reinterpret_cast<const char*>(s.chPskKey), length};
}

// Pass phrases become the pairwise master key with the network's SSID; 64
// hexadecimal digits are the key itself.
bool PskMatches(const NetworkDescription& n, const WLANPROFILE& s) {
  const auto ssid = Bytes(n.ssid);
  std::array<std::uint8_t, 32> networkPmk{};
  // A 32-byte network key is the PMK itself; otherwise the pass phrase is derived with the SSID;
  // with neither, nothing matches.
  if (n.psk.size() == networkPmk.size()) {
    std::copy(n.psk.begin(), n.psk.end(), networkPmk.begin());
  } else if (!n.passphrase.empty()) {
    networkPmk = PassphraseToPmk(Bytes(n.passphrase), ssid);
  } else {
    return false;
  }
  const std::string_view text = PskText(s);
  std::vector<std::uint8_t> hex;
  // Exactly 64 valid hex digits are compared as the PMK whatever nPskKeyType says.
  if (text.size() == 64 && HexBytes(text, hex)) {
    return std::equal(hex.begin(), hex.end(), networkPmk.begin());
  }
  // A pass phrase needs type 1 and 8 to 63 characters; other lengths never match.
  if (s.nPskKeyType != 1 || text.size() < 8 || text.size() > 63) return false;
  // This derivation is the costly part that Admit skips without checkKeys.
  return PassphraseToPmk(Bytes(text), ssid) == networkPmk;
}

// WAPI keys are compared as given: a pass phrase with the pass phrase,
// hexadecimal digits with the network's key bytes.
bool WapiKeyMatches(const NetworkDescription& n, const WLANPROFILE& s) {
  const std::string_view text = PskText(s);
  // Type 1 compares text exactly and case-sensitively; other types must decode as hex and equal
  // the network's key bytes.
  if (s.nPskKeyType == 1) return !n.passphrase.empty() && text == n.passphrase;
  std::vector<std::uint8_t> key;
  return !n.psk.empty() && HexBytes(text, key) && key == n.psk;
}

}  // namespace

bool SameIdentity(const std::string& a, const std::string& b) { return EqualIgnoringCase(a, b); }

std::string SettingsSsid(const WLANPROFILE& settings) {
  // A length above 32 is capped, e.g. 40 gives 32 bytes.
  const std::size_t length = std::min<std::size_t>(settings.SSID.SsidLength, 32);
  return std::string(reinterpret_cast<const char*>(settings.SSID.Ssid), length);
}

Admission Admit(const NetworkDescription& n, const WLANPROFILE& s, bool checkKeys) {
  Admission a;
  const std::int32_t auth = s.enumAuthenMode;
  const std::int32_t enc = s.enumEncryStatus;
  const bool ieee8021x = s.b8021X != 0;
  // The profile's own codes are reported unless a branch below overrides authMode.
  a.authMode = static_cast<std::uint32_t>(auth);
  a.encrypt = static_cast<std::uint32_t>(enc);
  // The kinds that carry a WPA element; a WPA-only profile fits only these.
  const bool wpaElement = n.security == Security::kWpaPsk || n.security == Security::kWpaEnterprise ||
                          n.security == Security::kWpaWpa2Psk ||
                          n.security == Security::kWpaWpa2Enterprise;
  switch (n.security) {
    case Security::kOpen:
      // Auto is reported as open here.
      a.associates = (auth == kAuthOpen || auth == kAuthAuto) && enc == kEncNone && !ieee8021x;
      a.authMode = kAuthOpen;
      return a;
    case Security::kWep: {
      // Returns with associates false and the default refusal 6.
      if (enc != kEncWep || (auth != kAuthOpen && auth != kAuthShared && auth != kAuthAuto)) {
        return a;
      }
      if (n.wepAuth == WepAuth::kIeee8021x) {
        // Open-system association, then 802.1X hands out the keys.
        a.associates = ieee8021x && auth != kAuthShared;
        a.exchange = KeyExchange::kIeee8021x;
        a.authMode = kAuthOpen;
        return a;
      }
      // A static WEP network refuses a profile that expects 802.1X.
      if (ieee8021x) return a;
      a.exchange = KeyExchange::kWep;
      a.keyMatches = !checkKeys || WepKeyMatches(n, s);
      const bool openAllowed = n.wepAuth == WepAuth::kOpen || n.wepAuth == WepAuth::kBoth;
      const bool sharedAllowed = n.wepAuth == WepAuth::kShared || n.wepAuth == WepAuth::kBoth;
      // Auto uses shared key only when the network forbids open, e.g. kShared gives shared and
      // kBoth gives open.
      const bool shared = auth == kAuthShared || (auth == kAuthAuto && !openAllowed);
      // A mode the network does not allow is refused with the default code 6.
      if (shared ? !sharedAllowed : !openAllowed) return a;
      a.authMode = shared ? kAuthShared : kAuthOpen;
      // The challenge comes back wrongly encrypted: refused. Open system
      // lets any key in; its frames then fail to decrypt.
      if (shared && !a.keyMatches) {
        a.refusal = 5;
        return a;
      }
      a.associates = true;
      return a;
    }
    case Security::kWpaPsk:
    case Security::kWpa2Psk:
    case Security::kWpaWpa2Psk: {
      // A WPA2-PSK profile fits WPA2-only and mixed networks, and a WPA-PSK profile fits WPA-only
      // and mixed ones.
      const bool fits = (auth == kAuthWpaPsk && wpaElement) ||
                        (auth == kAuthWpa2Psk && n.security != Security::kWpaPsk);
      a.associates = fits && OffersCipher(n, enc);
      a.exchange = KeyExchange::kPsk;
      // keyMatches is false whenever the station does not associate, so the PBKDF2 work only
      // happens for a fitting profile.
      a.keyMatches = a.associates && (!checkKeys || PskMatches(n, s));
      return a;
    }
    case Security::kWpaEnterprise:
    case Security::kWpa2Enterprise:
    case Security::kWpaWpa2Enterprise:
    case Security::kCckm: {
      // CCKM and CCX codes fit only a CCKM network.
      const bool fits = (auth == kAuthWpa && wpaElement) ||
                        (auth == kAuthWpa2 && n.security != Security::kWpaEnterprise) ||
                        ((auth == kAuthCckm || auth == kAuthCcx) && n.security == Security::kCckm);
      a.associates = fits && OffersCipher(n, enc);
      // keyMatches keeps its default true; no key is compared for these kinds.
      a.exchange = KeyExchange::kIeee8021x;
      return a;
    }
    case Security::kWpaNone:
      a.associates = auth == kAuthWpaNone && OffersCipher(n, enc);
      a.exchange = KeyExchange::kPsk;
      a.keyMatches = a.associates && (!checkKeys || PskMatches(n, s));
      return a;
    case Security::kWapiPsk:
      a.associates = auth == kAuthWapiPsk && enc == kEncSms4;
      a.exchange = KeyExchange::kWapiPsk;
      // Unlike the PSK branch, this key check runs even when the codes do not fit.
      a.keyMatches = !checkKeys || WapiKeyMatches(n, s);
      return a;
    case Security::kWapiCert:
      a.associates = auth == kAuthWapiCert && enc == kEncSms4;
      a.exchange = KeyExchange::kWapiCert;
      // The certificates are the server's to judge (certificate_checks.h).
      a.keyMatches = false;
      return a;
  }
  // Reached only for a security value outside the enumerators; the defaults say no association.
  return a;
}

const AccountDescription* FindAccount(const std::vector<AccountDescription>& accounts,
                               const NetworkDescription& network, const WLANPROFILE& settings,
                               const std::string& identity) {
  // "DOMAIN\user" names its domain; otherwise the profile's domain field.
  std::string user = identity;
  std::string domain = FieldText(settings.chDomainName);
  // Splits at the first backslash, e.g. "CORP\alice" gives domain "CORP" and user "alice".
  if (const std::size_t slash = identity.find('\\'); slash != std::string::npos) {
    domain = identity.substr(0, slash);
    user = identity.substr(slash + 1);
  }
  for (const AccountDescription& account : accounts) {
    const bool named = EqualIgnoringCase(account.identity, user) ||
                       EqualIgnoringCase(account.identity, identity);
    const bool inDomain = account.domain.empty() || EqualIgnoringCase(account.domain, domain);
    // An empty domain or SSID list matches any; the SSID compare is exact, unlike the name
    // compare.
    const bool here = account.ssids.empty() || std::find(account.ssids.begin(), account.ssids.end(),
                                                         network.ssid) != account.ssids.end();
    // The first fitting account in vector order wins, so duplicates further on are never found.
    if (named && inDomain && here) return &account;
  }
  return nullptr;
}

EapVerdict CheckIdentity(const std::vector<AccountDescription>& accounts,
                         const SystemCertificates& certificates,
                         const NetworkDescription& network,
                         const WLANPROFILE& settings, const std::string& identity,
                         const std::string& password) {
  // The server's behaviour wins over every setting.
  if (network.authServer == AuthServer::kSilent) return EapVerdict::kTimedOut;
  if (network.authServer == AuthServer::kRejects) return EapVerdict::kRejected;
  const std::int32_t method = settings.enumAuthenProtocol;
  // The range check keeps 1u << method a valid bit index.
  if (method < 0 || method > 5) return EapVerdict::kRejected;
  // The methods that run inside the server's TLS session.
  const bool serverTls = method == kEapPeap || method == kEapTls || method == kEapTtls ||
                         method == kEapFast;
  if (serverTls && !ServerCertificateTrusted(certificates, network, settings)) {
    return EapVerdict::kRejected;
  }
  const AccountDescription* account = FindAccount(accounts, network, settings, identity);
  // For example EAP-TTLS (2) needs bit 4 of the account's methods.
  if (!account || (account->methods & (1u << method)) == 0) return EapVerdict::kRejected;
  const bool tunnelled = method == kEapPeap || method == kEapFast;
  // Certificate methods never look at the password.
  if (method == kEapTls || (tunnelled && settings.enumTunnel == kInnerTls)) {
    return ClientCertificateFits(certificates, *account, settings) ? EapVerdict::kAccepted
                                                                   : EapVerdict::kRejected;
  }
  // The password comparison is exact and case-sensitive, unlike the identity.
  if (password != account->password) return EapVerdict::kRejected;
  if (!account->passwordExpired) return EapVerdict::kAccepted;
  // Only MS-CHAP v2 carries a password change.
  const bool mschap = settings.enumTunnel == kInnerMschapV2 ||
                      (method == kEapFast && settings.enumProvisioningTunnel == kInnerMschapV2);
  // Only PEAP, EAP-FAST and EAP-TTLS carry the change; any other method with an expired password
  // is rejected.
  return (tunnelled || method == kEapTtls) && mschap ? EapVerdict::kPasswordChange
                                                     : EapVerdict::kRejected;
}

}  // namespace dz
