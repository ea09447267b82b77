/*
 * Stores EAP-FAST PAC records as files and reads them back. Writing resolves the path, makes its
 * folder, then writes the record's bytes in one step. Reading accepts only a file of exactly one
 * record that begins with the "QPAC" mark, then takes the identity and authority text from their
 * fixed offsets.
 */
#include "dazedud/link/pac_files.h"

#include <cstring>
#include <vector>

#include "dazedud/stores/files.h"
#include "dazedud/stores/profile_store.h"

namespace dz {
namespace {

std::string RecordText(const PAC_RECORD& record, std::size_t offset) {
  // Text is read from the 128-byte field at offset, bounded to 127 bytes.
  return std::string(BoundedText(reinterpret_cast<const char*>(record.data + offset), 127));
}

// The folder part of a resolved path.
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  // Both separators count; a bare file name gives an empty folder, and WritePacFile then makes
  // none.
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

}  // namespace

std::string DefaultPacPath(const std::string& identity) {
  // The identity goes into the file name as it stands.
  return "C:\\ProgramData\\Qentra\\PAC\\" + identity + ".pac";
}

bool IsPacRecord(const PAC_RECORD& record) { return std::memcmp(record.data, "QPAC", 4) == 0; }

PacFile DescribePac(const PAC_RECORD& record, const std::string& path) {
  PacFile pac;
  pac.path = path;
  pac.identity = RecordText(record, kPacIdentityOffset);
  pac.authorityId = RecordText(record, kPacAuthorityOffset);
  pac.record = record;
  return pac;
}

bool WritePacFile(const PacFile& pac, std::string& problem) {
  const std::string resolved = ResolvePath(pac.path);
  if (resolved.empty()) {
    problem = "the path leads nowhere";
    return false;
  }
  const std::string folder = FolderOf(resolved);
  if (!folder.empty() && !MakeFolders(folder)) {
    problem = "its folder cannot be made";
    return false;
  }
  return WriteFileAtomically(resolved, {pac.record.data, sizeof pac.record.data}, problem);
}

bool ReadPacFile(const std::string& path, PacFile& pac) {
  const std::string resolved = ResolvePath(path);
  if (resolved.empty()) return false;
  std::vector<std::uint8_t> bytes;
  std::string problem;
  // A file shorter or longer than one record is rejected, as is a failed read.
  if (ReadWholeFile(resolved, sizeof(PAC_RECORD), bytes, problem) != ReadOutcome::kRead ||
      bytes.size() != sizeof(PAC_RECORD)) {
    return false;
  }
  PAC_RECORD record;
  std::memcpy(record.data, bytes.data(), sizeof record.data);
  if (!IsPacRecord(record)) return false;
  pac = DescribePac(record, path);
  return true;
}

}  // namespace dz
