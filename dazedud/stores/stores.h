// The library's stores, kept in a state folder, one file per store:
//
//   profiles.store   connection profiles and the active profile's name
//   advanced.store   the advanced configuration and the CCX control word
//   registry.store   registry values that have no store of their own
//   wps.store        the WPS flag, run configuration and credentials
//   soft_ap.store    the soft-AP configuration
//
// The state folder is the scenario's [machine] state_folder (a path as
// files.h resolves it), by default "DaZEDUD State" beside the library file.
// The stores are read when the simulation starts or restarts (a scenario
// load, QEDZ_Restart) and kept in memory; every change is written through at
// once, each file whole and atomically (store_file.h gives the format). A
// missing file is an empty store. A damaged one (cut short, changed, not a
// store file) is reported in the call log, moved aside as NAME.damaged and
// taken as empty. Used under the simulator's lock.
#pragma once

#include <span>
#include <string>

#include "dazedud/stores/profile_store.h"
#include "dazedud/stores/setting_stores.h"
#include "dazedud/stores/store_file.h"

namespace dz {

// The largest file the library reads: a full profile store fits.
inline constexpr std::size_t kMaxStoreFileSize = 8u << 20;

class Stores {
 public:
  // Reads every store from `folder`; with an empty folder every store
  // starts empty and lives in memory only.
  void Open(const std::string& folder);
  const std::string& folder() const { return folder_; }

  // The file of a store.
  std::string PathOf(StoreKind kind) const;

  // Writes one store through to its file, creating the state folder when it
  // is missing. False, noted in the call log, when it could not.
  bool Save(StoreKind kind);

  // Stores what a WPS run received as the credential table (the first 8
  // credentials), keeping the flag and the run configuration.
  bool StoreReceivedCredentials(std::span<const WPS_CREDENTIAL> credentials);

  ProfileStore profiles;
  AdvancedStore advanced;
  RegistryStore registry;
  WpsStore wps;
  SoftApStore softAp;

 private:
  std::string folder_;
};

// The state folder for a scenario's state_folder setting (empty: the
// default); empty when the setting leads nowhere.
std::string StateFolderFor(const std::string& setting);

}  // namespace dz
