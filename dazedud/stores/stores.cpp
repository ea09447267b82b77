#include "dazedud/stores/stores.h"

#include <vector>

#include "dazedud/core/call_log.h"
#include "dazedud/stores/files.h"

namespace dz {
namespace {

constexpr StoreKind kStoreKinds[] = {StoreKind::kProfiles, StoreKind::kAdvanced,
                                     StoreKind::kRegistry, StoreKind::kWps, StoreKind::kSoftAp};

const char* FileName(StoreKind kind) {
  switch (kind) {
    case StoreKind::kProfiles: return "profiles.store";
    case StoreKind::kAdvanced: return "advanced.store";
    case StoreKind::kRegistry: return "registry.store";
    case StoreKind::kWps: return "wps.store";
    case StoreKind::kSoftAp: return "soft_ap.store";
    case StoreKind::kProfileExport: break;
  }
  return "";
}

}  // namespace

void Stores::Open(const std::string& folder) {
  folder_ = folder;
  profiles = {};
  advanced = {};
  registry = {};
  wps = {};
  softAp = {};
  if (folder_.empty()) return;
  for (const StoreKind kind : kStoreKinds) {
    const std::string path = PathOf(kind);
    std::vector<std::uint8_t> file;
    std::string problem;
    const ReadOutcome outcome = ReadWholeFile(path, kMaxStoreFileSize, file, problem);
    if (outcome == ReadOutcome::kMissing) continue;
    std::span<const std::uint8_t> payload;
    bool read = outcome == ReadOutcome::kRead && UnwrapStore(file, kind, payload, problem);
    if (read) {
      switch (kind) {
        case StoreKind::kProfiles: read = DecodeProfileStore(payload, profiles, problem); break;
        case StoreKind::kAdvanced: read = DecodeAdvancedStore(payload, advanced, problem); break;
        case StoreKind::kRegistry: read = DecodeRegistryStore(payload, registry, problem); break;
        case StoreKind::kWps: read = DecodeWpsStore(payload, wps, problem); break;
        case StoreKind::kSoftAp: read = DecodeSoftApStore(payload, softAp, problem); break;
        case StoreKind::kProfileExport: break;
      }
    }
    if (read) continue;
    // Kept for whoever wants to look at it; the next write starts afresh.
    const std::string aside = path + ".damaged";
    const bool kept = MoveFileOver(path, aside);
    CallLog::Get().Remark("store file " + path + " is damaged (" + problem +
                          "); taken as empty" + (kept ? ", kept as " + aside : std::string()));
  }
}

std::string Stores::PathOf(StoreKind kind) const { return JoinPath(folder_, FileName(kind)); }

bool Stores::Save(StoreKind kind) {
  if (folder_.empty()) return false;
  std::vector<std::uint8_t> payload;
  switch (kind) {
    case StoreKind::kProfiles: payload = EncodeProfileStore(profiles); break;
    case StoreKind::kAdvanced: payload = EncodeAdvancedStore(advanced); break;
    case StoreKind::kRegistry: payload = EncodeRegistryStore(registry); break;
    case StoreKind::kWps: payload = EncodeWpsStore(wps); break;
    case StoreKind::kSoftAp: payload = EncodeSoftApStore(softAp); break;
    case StoreKind::kProfileExport: return false;
  }
  const std::string path = PathOf(kind);
  std::string problem = "cannot create the state folder";
  if (MakeFolders(folder_) && WriteFileAtomically(path, WrapStore(kind, payload), problem)) {
    return true;
  }
  CallLog::Get().Remark("store file " + path + " not written: " + problem);
  return false;
}

bool Stores::StoreReceivedCredentials(std::span<const WPS_CREDENTIAL> credentials) {
  ReplaceCredentials(wps, credentials);
  return Save(StoreKind::kWps);
}

std::string StateFolderFor(const std::string& setting) {
  if (setting.empty()) return JoinPath(LibraryFolder(), "DaZEDUD State");
  const std::string folder = ResolvePath(setting);
  if (folder.empty()) {
    CallLog::Get().Remark("state folder " + setting +
                          " leads nowhere on this system; the stores live in memory only");
  }
  return folder;
}

}  // namespace dz
