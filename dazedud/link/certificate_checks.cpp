/*
 * Builds the MY and ROOT stores from a machine's file lists and checks a profile's certificate
 * settings against them and the scenario's files. LoadCertificateFile resolves and parses each
 * file. LoadStore and LoadSystemCertificates keep what parses, in list order. CertificateKey turns
 * a certificate's DER into the SHA-1 blob that profiles hold, and FindCertificate matches such a
 * blob by recomputing the key of each stored certificate. The three checks combine these lookups
 * with plain text comparisons of subject and issuer names and byte comparisons of DER data.
 */
#include "dazedud/link/certificate_checks.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>
#include <vector>

#include "dazedud/core/call_log.h"
#include "dazedud/link/crypto_sha1.h"
#include "dazedud/link/supplicant.h"
#include "dazedud/stores/files.h"

namespace dz {
namespace {

// The store name is used only in the log remark, and the result keeps the order of the file list.
std::vector<CertificateSummary> LoadStore(const std::vector<std::string>& files,
                                          const char* store) {
  std::vector<CertificateSummary> certificates;
  for (const std::string& file : files) {
    CertificateSummary certificate;
    if (LoadCertificateFile(file, certificate)) {
      certificates.push_back(std::move(certificate));
    } else {
      // One unreadable file does not fail the store; it is only left out.
      CallLog::Get().Remark(std::string("certificate file ") + file + " of the " + store +
                            " store holds no certificate; left out");
    }
  }
  return certificates;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  // Each char goes through unsigned char because std::tolower is undefined for negative values
  // other than EOF.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// Rule 0: a name of the server's is the given one; rule 1: one ends in it.
bool ServerNamed(const CertificateSummary& server, const std::string& given, std::int32_t rule) {
  std::vector<std::string> names = server.dnsNames;
  names.push_back(server.subject.commonName);
  const std::string wanted = Lower(given);
  return std::any_of(names.begin(), names.end(), [&](const std::string& name) {
    const std::string have = Lower(name);
    // Both sides are lowercased, so with rule 1 the name "Radius.Example.com" matches the given
    // "example.com"; any rule other than 1 asks for the whole name.
    if (rule != 1) return have == wanted;
    return have.size() >= wanted.size() &&
           have.compare(have.size() - wanted.size(), wanted.size(), wanted) == 0;
  });
}

}  // namespace

bool LoadCertificateFile(const std::string& path, CertificateSummary& certificate) {
  // An empty path, or one that ResolvePath turns into an empty string, fails before any read.
  const std::string resolved = path.empty() ? std::string() : ResolvePath(path);
  if (resolved.empty()) return false;
  std::vector<std::uint8_t> bytes;
  std::string problem;
  // The file is read only up to kMaxCertificateFileSize, and the problem text of a failed read or
  // parse is dropped.
  return ReadWholeFile(resolved, kMaxCertificateFileSize, bytes, problem) == ReadOutcome::kRead &&
         ReadCertificate(bytes, certificate, problem);
}

SystemCertificates LoadSystemCertificates(const MachineDescription& machine) {
  return {LoadStore(machine.myCertificates, "MY"), LoadStore(machine.rootCertificates, "ROOT")};
}

QN_BLOB_KEY CertificateKey(const CertificateSummary& certificate) {
  QN_BLOB_KEY key{};
  const Sha1Digest digest = Sha1(certificate.der);
  // BlobLength is the digest's size, and the bytes after the digest stay zero from key{}.
  key.BlobLength = static_cast<std::uint32_t>(digest.size());
  std::copy(digest.begin(), digest.end(), key.BlobData);
  return key;
}

const CertificateSummary* FindCertificate(const std::vector<CertificateSummary>& store,
                                          const QN_BLOB_KEY& key) {
  // An empty or oversized blob matches nothing, so memcmp never reads past BlobData.
  if (key.BlobLength == 0 || key.BlobLength > sizeof key.BlobData) return nullptr;
  for (const CertificateSummary& certificate : store) {
    // Each candidate's key is hashed anew, so one lookup hashes the DER of every certificate up to
    // the match.
    const QN_BLOB_KEY own = CertificateKey(certificate);
    if (own.BlobLength == key.BlobLength &&
        std::memcmp(own.BlobData, key.BlobData, key.BlobLength) == 0) {
      return &certificate;
    }
  }
  return nullptr;
}

bool ServerCertificateTrusted(const SystemCertificates& stores, const NetworkDescription& network,
                              const WLANPROFILE& settings) {
  CertificateSummary server;
  // Settings that do not validate, and a network with no server certificate, pass before any file
  // is read.
  if (settings.bServerCert == 0 || network.serverCertificate.empty()) return true;
  if (!LoadCertificateFile(network.serverCertificate, server)) return false;
  const auto issues = [&](const CertificateSummary& authority) {
    // Issuing is judged only by equal subject and issuer text.
    return authority.subject.text == server.issuer.text;
  };
  // A zero-length CA blob means that any ROOT certificate may be the issuer. Otherwise the chosen
  // one must be in ROOT, and a blob that names nothing fails.
  const bool anyAuthority = settings.CA_cert.BlobLength == 0;
  const CertificateSummary* chosen = FindCertificate(stores.root, settings.CA_cert);
  const bool trusted = anyAuthority ? std::any_of(stores.root.begin(), stores.root.end(), issues)
                                    : chosen && issues(*chosen);
  const std::string name = FieldText(settings.chServerName);
  // An empty server name skips the name check.
  return trusted && (name.empty() || ServerNamed(server, name, settings.nServerNameRule));
}

bool ClientCertificateFits(const SystemCertificates& stores, const AccountDescription& account,
                           const WLANPROFILE& settings) {
  // Settings without a client certificate never pass, even for an account that needs none.
  if (settings.bClientCert == 0) return false;
  if (account.clientCertificate.empty()) return true;
  CertificateSummary own;
  const CertificateSummary* chosen = FindCertificate(stores.my, settings.user_cert);
  // The chosen certificate must be in MY and byte-equal to the account's file; a file that does
  // not load fails.
  return chosen && LoadCertificateFile(account.clientCertificate, own) && chosen->der == own.der;
}

bool WapiCertificatesFit(const WapiCertificateStore& installed, const NetworkDescription& network,
                         const WLANPROFILE& settings) {
  CertificateSummary user, authority, networks;
  if (!LoadCertificateFile(FieldText(settings.chUserCertPath), user) ||
      !LoadCertificateFile(FieldText(settings.chASCertPath), authority) ||
      user.issuer.text != authority.subject.text) {
    return false;
  }
  // When the network names an AS certificate, the profile's AS certificate must be the same DER.
  if (!network.wapiAsCertificate.empty() &&
      (!LoadCertificateFile(network.wapiAsCertificate, networks) ||
       networks.der != authority.der)) {
    return false;
  }
  // Either certificate being installed is enough; an empty store fails.
  return std::any_of(installed.certificates.begin(), installed.certificates.end(),
                     [&](const WapiCertificate& c) {
                       return c.certificate.der == user.der || c.certificate.der == authority.der;
                     });
}

}  // namespace dz
