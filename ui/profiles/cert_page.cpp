/*
 * Carries out the work both WAPI certificate pages share against the library's certificate store.
 * Browse asks for a file and checks its extension. It then deletes each store entry whose first
 * two data bytes match the page's Kind identifier, loads and installs the file through the Kind's
 * function pointers, and reads the installed entry back into Texts. ShowStored does only that
 * read-back, for a path a profile already keeps. Show copies Texts into the page controls, and
 * ExpirationText turns the library's validity texts into the line shown.
 */
#include "ui/profiles/cert_page.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "app/debug_log.h"
#include "app/language_table.h"
#include "app/message_box_dlg.h"
#include "driver/api.h"
#include "platform/dialog.h"
#include "platform/file_dialog.h"
#include "platform/window.h"
#include "ui/profiles/cert_page_controls.h"

namespace cert_page {

// The user kind has identifier 1 and logs under the user page's names; kAuthority below differs in
// its identifier 2, its library calls and its log lines.
const Kind kUser{1,
                 &QEWL_LoadX509UserCertificate,
                 &QEWL_SetupX509UserCertificate,
                 "CPageUserCertDlg::OnBrowser",
                 "CPageUserCertDlg::DeleteAllCert",
                 "CPageUserCertDlg::SetupCert",
                 "USER",
                 "[QeUI] LoadX509UserCertificate Fail !!!\n",
                 "[QeUI] SetupX509UserCertificate Fail !!!\n",
                 "[QeUI] EnumSystemCertificate Fail !!!\n"};

const Kind kAuthority{2,
                      &QEWL_LoadX509ASCertificate,
                      &QEWL_SetupX509ASCertificate,
                      "CPageASCertDlg::OnBrowser",
                      "CPageASCertDlg::DeleteAllCert",
                      "CPageASCertDlg::SetupCert",
                      "AS",
                      "[QeUI] LoadX509ASCertificate Fail !!!\n",
                      "[QeUI] SetupX509ASCertificate Fail !!!\n",
                      "[QeUI] DeleteAllCert: EnumSystemCertificate Fail !!!\n"};

namespace {

// The store lists at most this many certificates.
constexpr std::int32_t kMaxEntries = 32;

std::string_view TextOf(const CERT_PARAM_TEXT& text) {
  // The length field is clamped to the buffer, so a length above the buffer's size yields the
  // whole buffer and no more.
  return {text.text, std::min<std::size_t>(text.length, sizeof text.text)};
}

bool AllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

// "YYYY/MM/DD HH:MM:SS" of a UTCTime (YYMMDDHHMMSSZ, years 50-99 meaning
// 19YY) or a GeneralizedTime (YYYYMMDDHHMMSSZ); nothing for other texts.
std::optional<std::string> TimeText(std::string_view time) {
  // A text without a final 'Z', with a non-digit before it, or with a digit count other than 12 or
  // 14 gives nothing.
  if (time.empty() || time.back() != 'Z') return std::nullopt;
  std::string_view digits = time.substr(0, time.size() - 1);
  if (!AllDigits(digits)) return std::nullopt;
  std::string year;
  if (digits.size() == 12) {
    // Two-digit years from 50 up get 19, the rest 20; either branch leaves digits holding
    // MMDDHHMMSS.
    year = (digits[0] >= '5' ? "19" : "20") + std::string(digits.substr(0, 2));
    digits.remove_prefix(2);
  } else if (digits.size() == 14) {
    year = digits.substr(0, 4);
    digits.remove_prefix(4);
  } else {
    return std::nullopt;
  }
  // Each part is two digits at an offset into that remainder: month 0, day 2, hour 4, minute 6,
  // second 8.
  const auto Two = [&](std::size_t at) { return std::string(digits.substr(at, 2)); };
  return year + "/" + Two(0) + "/" + Two(2) + " " + Two(4) + ":" + Two(6) + ":" + Two(8);
}

std::uint16_t IdentifierOf(const WAPI_CERT_ENTRY& entry) {
  // Reads the first two data bytes as a 16-bit value, low byte first, for comparison with
  // Kind::identifier.
  return static_cast<std::uint16_t>(entry.certificateData[0] | entry.certificateData[1] << 8);
}

// The store's entries, no more than it can list; nothing when the library
// fails.
std::optional<std::vector<WAPI_CERT_ENTRY>> Enumerate() {
  // The buffer is sized for kMaxEntries before the call; the reported count is then clamped to 0
  // through 32, so a negative count gives an empty list and a larger one keeps the 32 filled
  // entries.
  std::vector<WAPI_CERT_ENTRY> entries(kMaxEntries);
  std::int32_t count = 0;
  if (QEWL_EnumSystemCertificate(&count, entries.data()) != 0) return std::nullopt;
  entries.resize(static_cast<std::size_t>(std::clamp(count, 0, kMaxEntries)));
  return entries;
}

void ShowMessage(const std::string& text) { ShowMessageDialog(text.c_str()); }

// Deletes the certificates of the page's kind, from the last down, so that
// the indices still to come keep naming the same entries.
void DeleteOwnCertificates(const Kind& kind) {
  const DebugLogScope scope(kind.deleteScope);
  const std::optional<std::vector<WAPI_CERT_ENTRY>> entries = Enumerate();
  if (!entries) {
    DebugPrint("%s", kind.deleteEnumFailure);
    return;
  }
  // i starts at size, is tested and then decremented, so it runs from size - 1 down to 0, and an
  // empty list makes no pass.
  for (std::size_t i = entries->size(); i-- > 0;) {
    if (IdentifierOf((*entries)[i]) == kind.identifier) {
      QEWL_DeleteCertificate(static_cast<std::int32_t>(i));
    }
  }
}

// The texts of the page's installed certificate (the last of its kind the
// store lists); false when the store cannot be read.
bool ReadInstalled(const Kind& kind, Texts& texts) {
  DebugPrint("[QeUI] Start to enumerate Cert\n");
  const std::optional<std::vector<WAPI_CERT_ENTRY>> entries = Enumerate();
  if (!entries) {
    DebugPrint("[QeUI] EnumSystemCertificate Fail !!!\n");
    return false;
  }
  texts.issuedTo.clear();
  texts.issuedBy.clear();
  texts.expiration.clear();
  // Searched from the back, so among several entries of the same kind the one listed last is used.
  const auto own = std::find_if(entries->rbegin(), entries->rend(), [&](const auto& entry) {
    return IdentifierOf(entry) == kind.identifier;
  });
  // No entry of the kind is not a failure: the texts stay empty and the result is true.
  if (own == entries->rend()) return true;
  // Six parameter slots are filled; only slots 1, 2, 4 and 5 are read below, as issued to, issued
  // by and the validity pair.
  auto params = std::make_unique<CERT_PARAM_TEXT[]>(6);
  if (QEWL_GetCertificateManagerParam(own->certificateData, &params[0], &params[1], &params[2],
                                      &params[3], &params[4], &params[5]) != 0) {
    // A failed parameter read also returns true, with the three texts left empty.
    return true;
  }
  texts.issuedTo = TextOf(params[1]);
  texts.issuedBy = TextOf(params[2]);
  texts.expiration = ExpirationText(own->validityKind, params[4], params[5]);
  DebugPrint("[QeUI] UserName: %.*s\n", PrintLength(texts.issuedTo), texts.issuedTo.data());
  DebugPrint("[QeUI] IssureName: %.*s\n", PrintLength(texts.issuedBy), texts.issuedBy.data());
  DebugPrint("%.*s\n", PrintLength(texts.expiration), texts.expiration.data());
  return true;
}

// Loads and installs `path`; false (after telling the user) when either
// fails.
bool SetupCert(const Kind& kind, const std::string& path, Texts& texts) {
  const DebugLogScope scope(kind.setupScope);
  DebugPrint("[QeUI] Start to load Cert\n");
  auto record = std::make_unique<WAPI_CERT_RECORD>();
  char buffer[260] = {};
  // A path longer than kLongestPath is treated as a load failure without calling the library; the
  // same buffer is then passed on to install.
  if (path.size() > kLongestPath || kind.load(path.c_str(), record.get(), buffer) != 0) {
    DebugPrint("%s", kind.loadFailure);
    ShowMessage(g_Language.IDS_ERROR_LOAD_CER);
    return false;
  }
  DebugPrint("[QeUI] ## %s Cert##\ncer_identify: %d\ncer_length: %d\n", kind.recordName,
             record->cer_identify, record->cer_length);
  DebugPrint("[QeUI] Start to setup Cert\n");
  if (kind.install(path.c_str(), record.get(), buffer) != 0) {
    DebugPrint("%s", kind.installFailure);
    ShowMessage(g_Language.IDS_ERROR_SETUP_CER);
    return false;
  }
  // The texts are refreshed from the store after installing, and the result stays true whether
  // that read succeeds or not.
  ReadInstalled(kind, texts);
  return true;
}

// The upper-cased extension of the file `path` names ("" for none).
std::string Extension(const std::string& path) {
  const std::size_t name = path.find_last_of("\\/");
  const std::size_t dot = path.find_last_of('.');
  // A dot before the last separator belongs to a directory, so a path such as dir.v2\file has no
  // extension; a trailing dot also gives an empty one.
  if (dot == std::string::npos || (name != std::string::npos && dot < name)) return "";
  std::string extension = path.substr(dot + 1);
  for (char& c : extension) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return extension;
}

plat::Hwnd OwnerOf(plat::Hwnd page) {
  plat::Hwnd owner = page;
  while (owner && (plat::GetStyle(owner) & WS_CHILD)) owner = plat::GetParent(owner);
  return owner;
}

}  // namespace

std::string ExpirationText(std::uint32_t validityKind, const CERT_PARAM_TEXT& validFrom,
                           const CERT_PARAM_TEXT& validTo) {
  // A nonzero validity kind shows the first four bytes of each validity text as eight hex digits
  // joined by a dash: 17 characters plus the terminator in a 20-byte buffer.
  if (validityKind != 0) {
    const auto* from = reinterpret_cast<const unsigned char*>(validFrom.text);
    const auto* to = reinterpret_cast<const unsigned char*>(validTo.text);
    char text[20];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X-%02X%02X%02X%02X", from[0], from[1],
                  from[2], from[3], to[0], to[1], to[2], to[3]);
    return text;
  }
  // Otherwise validTo is tried as a UTCTime or GeneralizedTime, and only when it parses neither
  // way are both raw texts shown, joined by a dash.
  if (std::optional<std::string> time = TimeText(TextOf(validTo))) return *time;
  return std::string(TextOf(validFrom)) + "-" + std::string(TextOf(validTo));
}

void Show(plat::Hwnd page, const Texts& texts) {
  plat::SetWindowText(plat::GetDlgItem(page, IDC_PATH), texts.path.c_str());
  plat::SetWindowText(plat::GetDlgItem(page, IDC_ISSUED_TO), texts.issuedTo.c_str());
  plat::SetWindowText(plat::GetDlgItem(page, IDC_ISSUED_BY), texts.issuedBy.c_str());
  plat::SetWindowText(plat::GetDlgItem(page, IDC_EXPIRATION), texts.expiration.c_str());
}

// The page's own certificate is deleted before the new one loads: a file
// that fails leaves the page without a certificate, its path cleared, so
// that no profile is stored with it.
void Browse(plat::Hwnd page, const Kind& kind, Texts& texts) {
  const DebugLogScope scope(kind.browseScope);
  plat::FileDialogOptions options;
  options.owner = OwnerOf(page);
  options.filters = {{"CER (*.cer)", "*.cer"}};
  options.defaultExtension = "cer";
  const std::optional<std::string> path = plat::ShowOpenFileDialog(options);
  if (!path) return;
  // A cancelled dialog or a wrong extension returns before anything in the store is deleted or the
  // texts change.
  if (Extension(*path) != "CER") {
    ShowMessage(g_Language.IDS_ERROR_CER_EXT_NAME);
    return;
  }
  texts.path = *path;
  // The chosen path is shown before the store is touched, then shown again with the outcome.
  Show(page, texts);
  DeleteOwnCertificates(kind);
  if (!SetupCert(kind, *path, texts)) texts = Texts{};
  Show(page, texts);
}

void ShowStored(plat::Hwnd page, const Kind& kind, const std::string& path, Texts& texts) {
  texts = Texts{};
  texts.path = path;
  // With no stored path the store is not read, so all three certificate texts stay empty.
  if (!path.empty()) ReadInstalled(kind, texts);
  Show(page, texts);
}

}  // namespace cert_page
