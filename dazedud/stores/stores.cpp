/*
 * Holds every store of the library in memory and ties each to its file in the state folder. Open
 * resets each kind to its starting value, reads its file when there is a folder, and records the
 * result with Keep as the last saved state. Callers change a store's member and then call Save,
 * which writes the whole file and keeps the new value, or on a failed write restores the kept
 * value with Undo. A kind whose file could not be read or moved aside is held: its changes are
 * dropped and the file is read again at the next Save.
 */
#include "dazedud/stores/stores.h"

#include <vector>

#include "dazedud/core/call_log.h"
#include "dazedud/stores/files.h"

namespace dz {
namespace {

// The kinds that have a file of their own, in the order Open reads them; the export kind is never
// a store.
constexpr StoreKind kStoreKinds[] = {StoreKind::kProfiles, StoreKind::kAdvanced,
                                     StoreKind::kRegistry,  StoreKind::kWps,
                                     StoreKind::kSoftAp,    StoreKind::kSso,
                                     StoreKind::kPacLists,  StoreKind::kWapiCertificates};

const char* FileName(StoreKind kind) {
  switch (kind) {
    case StoreKind::kProfiles: return "profiles.store";
    case StoreKind::kAdvanced: return "advanced.store";
    case StoreKind::kRegistry: return "registry.store";
    case StoreKind::kWps: return "wps.store";
    case StoreKind::kSoftAp: return "soft_ap.store";
    case StoreKind::kSso: return "sso.store";
    case StoreKind::kPacLists: return "pac_lists.store";
    case StoreKind::kWapiCertificates: return "wapi.store";
    case StoreKind::kProfileExport: break;
  }
  return "";
}

void Remark(const std::string& text) { CallLog::Get().Remark(text); }

}  // namespace

void Stores::Open(const std::string& folder, const SsoStore& startingSso,
                  const ProfileStore& startingProfiles) {
  folder_ = folder;
  startingSso_ = startingSso;
  startingProfiles_ = startingProfiles;
  held_.clear();
  // Reset before Read gives each kind its starting value when the file is missing or refused, and
  // Keep makes that value what a failed Save returns to.
  for (const StoreKind kind : kStoreKinds) {
    Reset(kind);
    if (!folder_.empty()) Read(kind);
    Keep(kind);
  }
}

void Stores::Reset(StoreKind kind) {
  switch (kind) {
    case StoreKind::kProfiles: profiles = startingProfiles_; break;
    case StoreKind::kAdvanced: advanced = {}; break;
    case StoreKind::kRegistry: registry = {}; break;
    case StoreKind::kWps: wps = {}; break;
    case StoreKind::kSoftAp: softAp = {}; break;
    case StoreKind::kSso: sso = startingSso_; break;
    case StoreKind::kPacLists: pacLists = {}; break;
    case StoreKind::kWapiCertificates: wapi = {}; break;
    case StoreKind::kProfileExport: break;
  }
}

void Stores::Read(StoreKind kind) {
  const std::string path = PathOf(kind);
  std::vector<std::uint8_t> file;
  std::string problem;
  const ReadOutcome outcome = ReadWholeFile(path, kMaxStoreFileSize, file, problem);
  // Whatever state the file is in, it is there: the store does not start
  // with the scenario's profiles.
  if (outcome != ReadOutcome::kMissing && kind == StoreKind::kProfiles) profiles = {};
  switch (outcome) {
    case ReadOutcome::kMissing: return;
    case ReadOutcome::kUnreadable:
    case ReadOutcome::kNotAFile:
      // What it holds is not known: it stays, and nothing is written over it.
      held_[kind] = problem;
      Remark("store file " + path + " cannot be read (" + problem +
             "); left as it is, the store takes no changes until it can be read");
      // As with the profiles above, a file that is there keeps the scenario's starting SSO
      // settings out; the store falls back to defaults.
      if (kind == StoreKind::kSso) sso = {};
      return;
    case ReadOutcome::kRead:
    // An oversized file goes on with read false below, so it is treated as damaged and moved
    // aside.
    case ReadOutcome::kTooLarge: break;
  }
  std::span<const std::uint8_t> payload;
  // Only a whole, read file is unwrapped; a failed decode leaves problem naming why.
  bool read = outcome == ReadOutcome::kRead && UnwrapStore(file, kind, payload, problem);
  if (read) {
    switch (kind) {
      case StoreKind::kProfiles: read = DecodeProfileStore(payload, profiles, problem); break;
      case StoreKind::kAdvanced: read = DecodeAdvancedStore(payload, advanced, problem); break;
      case StoreKind::kRegistry: read = DecodeRegistryStore(payload, registry, problem); break;
      case StoreKind::kWps: read = DecodeWpsStore(payload, wps, problem); break;
      case StoreKind::kSoftAp: read = DecodeSoftApStore(payload, softAp, problem); break;
      case StoreKind::kSso: read = DecodeSsoStore(payload, sso, problem); break;
      case StoreKind::kPacLists: read = DecodePacListStore(payload, pacLists, problem); break;
      case StoreKind::kWapiCertificates: read = DecodeWapiStore(payload, wapi, problem); break;
      case StoreKind::kProfileExport: break;
    }
  }
  if (read) return;
  // Kept for whoever wants to look at it, beside any kept before.
  const std::string aside = MoveAside(path);
  // MoveAside gives an empty path when the move fails; then the file is held like an unreadable
  // one, so later saves cannot overwrite it.
  if (aside.empty()) {
    held_[kind] = "it is damaged and could not be moved aside";
    Remark("store file " + path + " is damaged (" + problem +
           "); it could not be moved aside, so it is left as it is and the store takes no "
           "changes");
    return;
  }
  Remark("store file " + path + " is damaged (" + problem + "); taken as empty, kept as " +
         aside);
}

std::string Stores::PathOf(StoreKind kind) const { return JoinPath(folder_, FileName(kind)); }

std::vector<std::uint8_t> Stores::Encode(StoreKind kind) const {
  switch (kind) {
    case StoreKind::kProfiles: return EncodeProfileStore(profiles);
    case StoreKind::kAdvanced: return EncodeAdvancedStore(advanced);
    case StoreKind::kRegistry: return EncodeRegistryStore(registry);
    case StoreKind::kWps: return EncodeWpsStore(wps);
    case StoreKind::kSoftAp: return EncodeSoftApStore(softAp);
    case StoreKind::kSso: return EncodeSsoStore(sso);
    case StoreKind::kPacLists: return EncodePacListStore(pacLists);
    case StoreKind::kWapiCertificates: return EncodeWapiStore(wapi);
    case StoreKind::kProfileExport: break;
  }
  return {};
}

void Stores::Keep(StoreKind kind) {
  switch (kind) {
    case StoreKind::kProfiles: saved_.profiles = profiles; break;
    case StoreKind::kAdvanced: saved_.advanced = advanced; break;
    case StoreKind::kRegistry: saved_.registry = registry; break;
    case StoreKind::kWps: saved_.wps = wps; break;
    case StoreKind::kSoftAp: saved_.softAp = softAp; break;
    case StoreKind::kSso: saved_.sso = sso; break;
    case StoreKind::kPacLists: saved_.pacLists = pacLists; break;
    case StoreKind::kWapiCertificates: saved_.wapi = wapi; break;
    case StoreKind::kProfileExport: break;
  }
}

void Stores::Undo(StoreKind kind) {
  switch (kind) {
    case StoreKind::kProfiles: profiles = saved_.profiles; break;
    case StoreKind::kAdvanced: advanced = saved_.advanced; break;
    case StoreKind::kRegistry: registry = saved_.registry; break;
    case StoreKind::kWps: wps = saved_.wps; break;
    case StoreKind::kSoftAp: softAp = saved_.softAp; break;
    case StoreKind::kSso: sso = saved_.sso; break;
    case StoreKind::kPacLists: pacLists = saved_.pacLists; break;
    case StoreKind::kWapiCertificates: wapi = saved_.wapi; break;
    case StoreKind::kProfileExport: break;
  }
}

bool Stores::Save(StoreKind kind) {
  if (kind == StoreKind::kProfileExport) return false;
  // With no folder the stores live in memory only: the change is kept and reported as saved.
  if (folder_.empty()) {
    Keep(kind);
    return true;
  }
  const std::string path = PathOf(kind);
  if (held_.count(kind) != 0) {
    // The change was made to a store whose file was not read: it is
    // dropped, and the file is tried again. Once it reads, the store holds
    // what it holds and takes changes from then on.
    Remark("store file " + path + " not written: it could not be read (" + held_[kind] +
           "); the change is undone and the file read again");
    held_.erase(kind);
    Reset(kind);
    Read(kind);
    Keep(kind);
    return false;
  }
  // This text stands when MakeFolders fails, since WriteFileAtomically is then not called to fill
  // in problem.
  std::string problem = "cannot create the state folder";
  if (MakeFolders(folder_) && WriteFileAtomically(path, WrapStore(kind, Encode(kind)), problem)) {
    Keep(kind);
    return true;
  }
  // The store returns to its value at the last Keep, so memory matches what the file holds.
  Undo(kind);
  Remark("store file " + path + " not written: " + problem + "; the change is undone");
  return false;
}

bool Stores::StoreReceivedCredentials(std::span<const WPS_CREDENTIAL> credentials) {
  // When the save fails, Undo inside Save restores the previous table.
  ReplaceCredentials(wps, credentials);
  return Save(StoreKind::kWps);
}

std::string StateFolderFor(const std::string& setting) {
  if (setting.empty()) return JoinPath(LibraryFolder(), "DaZEDUD State");
  const std::string folder = ResolvePath(setting);
  // An empty folder makes Open skip every read and Save only keep changes in memory.
  if (folder.empty()) {
    CallLog::Get().Remark("state folder " + setting +
                          " leads nowhere on this system; the stores live in memory only");
  }
  return folder;
}

}  // namespace dz
