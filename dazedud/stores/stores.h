// The library's stores, kept in a state folder, one file per store:
//
//   profiles.store   connection profiles and the active profile's name
//   advanced.store   the advanced configuration and the CCX control word
//   registry.store   registry values that have no store of their own
//   wps.store        the WPS flag, run configuration and credentials
//   soft_ap.store    the soft-AP configuration
//   sso.store        the single sign-on settings
//   pac_lists.store  the profiles' EAP-FAST PAC lists
//   wapi.store       the installed WAPI certificates
//
// The state folder is the scenario's [machine] state_folder (a path as
// files.h resolves it), by default "DaZEDUD State" beside the library file.
// The stores are read when the simulation starts or restarts (a scenario
// load, QEDZ_Restart) and kept in memory; every change is written through at
// once, each file whole and atomically (store_file.h gives the format).
//
// Nothing a file holds is lost:
//   - a missing file is an empty store;
//   - a damaged one (cut short, changed, not a store file, too large) is
//     reported in the call log, moved aside to the first free name of
//     NAME.damaged, NAME.damaged.1, NAME.damaged.2, ... and taken as empty;
//   - one that cannot be read now (no permission, no file handles left) or
//     is not a regular file (a folder, a FIFO) is reported and left where it
//     is; the store is held: it reads as empty and refuses every change.
//     A refused change has the file read again, so that the store takes
//     changes once its file can be read;
//   - a change whose file could not be written is undone, so that the store
//     in memory stays what its file holds.
// Used under the simulator's lock.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "dazedud/stores/pac_store.h"
#include "dazedud/stores/profile_store.h"
#include "dazedud/stores/setting_stores.h"
#include "dazedud/stores/sso_store.h"
#include "dazedud/stores/store_file.h"
#include "dazedud/stores/wapi_store.h"

namespace dz {

// The largest file the library reads: a full profile store fits.
inline constexpr std::size_t kMaxStoreFileSize = 8u << 20;

class Stores {
 public:
  // Reads every store from `folder`; with an empty folder every store
  // starts empty and lives in memory only, and changes are kept there. The
  // single sign-on store starts as `startingSso` and the profile store as
  // `startingProfiles` while they have no file.
  void Open(const std::string& folder, const SsoStore& startingSso,
            const ProfileStore& startingProfiles);
  const std::string& folder() const { return folder_; }

  // The file of a store.
  std::string PathOf(StoreKind kind) const;

  // Writes one store through to its file, creating the state folder when it
  // is missing. False, noted in the call log, when it could not; the store
  // in memory is then as it was after its last write.
  bool Save(StoreKind kind);

  // Stores what a WPS run received as the credential table (the first 8
  // credentials), keeping the flag and the run configuration.
  bool StoreReceivedCredentials(std::span<const WPS_CREDENTIAL> credentials);

  ProfileStore profiles;
  AdvancedStore advanced;
  RegistryStore registry;
  WpsStore wps;
  SoftApStore softAp;
  SsoStore sso;
  PacListStore pacLists;
  WapiCertificateStore wapi;

 private:
  // The stores as their files hold them.
  struct Contents {
    ProfileStore profiles;
    AdvancedStore advanced;
    RegistryStore registry;
    WpsStore wps;
    SoftApStore softAp;
    SsoStore sso;
    PacListStore pacLists;
    WapiCertificateStore wapi;
  };

  // Sets one store to what it is without a file, and reads its file.
  void Reset(StoreKind kind);
  void Read(StoreKind kind);
  std::vector<std::uint8_t> Encode(StoreKind kind) const;
  // Copies one store between memory and `saved_`.
  void Keep(StoreKind kind);
  void Undo(StoreKind kind);

  std::string folder_;
  SsoStore startingSso_;
  ProfileStore startingProfiles_;
  Contents saved_;
  // Why a store is held (empty: it is not).
  std::map<StoreKind, std::string> held_;
};

// The state folder for a scenario's state_folder setting (empty: the
// default); empty when the setting leads nowhere.
std::string StateFolderFor(const std::string& setting);

}  // namespace dz
