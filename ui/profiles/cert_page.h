// What the two WAPI certificate pages do alike: Browse for a ".cer" file,
// which replaces the page's own installed certificate in the library's WAPI
// certificate store with the file's, and the texts of the installed
// certificate (issued to, issued by, expiration) beside the file's path.
// The pages differ only in the certificate kind they handle (`Kind`).
#pragma once

#include <cstdint>
#include <string>

#include "driver/records/certificates.h"
#include "platform/types.h"

namespace cert_page {

// One page's certificate kind: its store identifier, its library calls and
// the names and lines its log uses.
struct Kind {
  std::uint16_t identifier;  // 1 user, 2 authentication server
  std::int32_t (*load)(const char*, WAPI_CERT_RECORD*, char*);
  std::int32_t (*install)(const char*, WAPI_CERT_RECORD*, char*);
  const char* browseScope;     // "CPageUserCertDlg::OnBrowser"
  const char* deleteScope;     // "CPageUserCertDlg::DeleteAllCert"
  const char* setupScope;      // "CPageUserCertDlg::SetupCert"
  const char* recordName;      // "USER"
  const char* loadFailure;     // "[QeUI] LoadX509UserCertificate Fail !!!\n"
  const char* installFailure;  // "[QeUI] SetupX509UserCertificate Fail !!!\n"
  const char* deleteEnumFailure;
};

extern const Kind kUser;
extern const Kind kAuthority;

// The four texts a page shows.
struct Texts {
  std::string path;
  std::string issuedTo;
  std::string issuedBy;
  std::string expiration;
};

// The longest path a profile record keeps.
inline constexpr std::size_t kLongestPath = 255;

// The expiration text of a store entry: its validity kind and the validity
// texts (bytes up to their length bytes) the library describes it with.
std::string ExpirationText(std::uint32_t validityKind, const CERT_PARAM_TEXT& validFrom,
                           const CERT_PARAM_TEXT& validTo);

// Puts `texts` into the page's controls.
void Show(plat::Hwnd page, const Texts& texts);

// Browse on `page`: asks for a file and, for a ".cer" one, installs it in
// place of the page's own installed certificate; `texts` follow.
void Browse(plat::Hwnd page, const Kind& kind, Texts& texts);

// Shows `path` as the page's certificate with the texts of the page's
// installed certificate, when the store holds one (empty `path`: none).
void ShowStored(plat::Hwnd page, const Kind& kind, const std::string& path, Texts& texts);

}  // namespace cert_page
