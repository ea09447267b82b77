// Fuzzes the readers of the library's store files and exported profiles two
// ways: the input as a whole file of each kind (header, length and checksum
// checked first), and the input as a payload behind a header that matches
// it, so that the payload readers see every input and not only the few
// whose checksum holds. Besides the sanitizers' checks, whatever a reader
// accepts must keep the store's rules and be written back byte for byte.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "dazedud/stores/pac_store.h"
#include "dazedud/stores/profile_store.h"
#include "dazedud/stores/setting_stores.h"
#include "dazedud/stores/wapi_store.h"
#include "dazedud/stores/sso_store.h"
#include "dazedud/stores/store_file.h"
#include "driver/api_types.h"

namespace {

using Payload = std::span<const std::uint8_t>;

// Aborts the process when a rule fails, so libFuzzer reports the input as a crash and keeps it.
void Check(bool holds) {
  if (!holds) std::abort();
}

// Holds for a store read from a payload and for one that an import has added to. FindProfile must
// return i itself, so two profiles of the same name fail at the later index. The active name must
// be empty or name a profile that is present.
void CheckProfiles(const dz::ProfileStore& store) {
  Check(store.profiles.size() <= dz::kMaxProfiles);
  for (std::size_t i = 0; i < store.profiles.size(); ++i) {
    const std::string_view name = dz::ProfileName(store.profiles[i]);
    Check(!name.empty() && name.size() <= dz::kMaxProfileNameLength);
    Check(dz::FindProfile(store, name) == i);  // no other profile of that name
  }
  Check(store.activeName.empty() || dz::FindProfile(store, store.activeName).has_value());
}

// Visits every slot of the credentials array, not only the first `count`, so each slot's lengths
// must fit its buffers.
void CheckTable(const WPS_CREDENTIAL_TABLE& table) {
  Check(table.count <= 8);
  for (const WPS_CREDENTIAL& credential : table.credentials) {
    Check(credential.ssidLength <= sizeof credential.ssid);
    Check(credential.keyLength <= sizeof credential.key);
  }
}

// A payload that was read is written back as it was read.
template <typename Store>
void CheckWrittenBack(Payload payload, const Store& store,
                      std::vector<std::uint8_t> (*encode)(const Store&)) {
  // The && checks the size first. std::equal with three iterators reads the payload only as far as
  // `written` goes. Without the size check, a shorter encoding would pass on its prefix, and a
  // longer one would read past the payload's end.
  const std::vector<std::uint8_t> written = encode(store);
  Check(Payload(written).size() == payload.size() &&
        std::equal(written.begin(), written.end(), payload.begin()));
}

// Runs one decoder per kind. A refusal returns quietly because refusing is allowed, and `problem`
// is not checked. The profile, advanced, SSO, PAC and WAPI stores must also encode back to the
// same bytes. Registry, WPS and SoftAP stores are only held to their limits.
void ReadPayload(dz::StoreKind kind, Payload payload) {
  std::string problem;
  switch (kind) {
    case dz::StoreKind::kProfiles: {
      dz::ProfileStore store;
      if (!dz::DecodeProfileStore(payload, store, problem)) return;
      CheckProfiles(store);
      CheckWrittenBack(payload, store, dz::EncodeProfileStore);
      return;
    }
    case dz::StoreKind::kAdvanced: {
      dz::AdvancedStore store;
      if (dz::DecodeAdvancedStore(payload, store, problem)) {
        CheckWrittenBack(payload, store, dz::EncodeAdvancedStore);
      }
      return;
    }
    case dz::StoreKind::kRegistry: {
      dz::RegistryStore store;
      if (!dz::DecodeRegistryStore(payload, store, problem)) return;
      Check(store.size() <= dz::kMaxRegistryValues);
      return;
    }
    case dz::StoreKind::kWps: {
      dz::WpsStore store;
      if (dz::DecodeWpsStore(payload, store, problem)) CheckTable(store.table);
      return;
    }
    case dz::StoreKind::kSoftAp: {
      dz::SoftApStore store;
      if (!dz::DecodeSoftApStore(payload, store, problem)) return;
      Check(store.config.ssidLength <= 32 && store.config.keyLength <= 64);
      Check(store.config.maxPeers >= 1 && store.config.maxPeers <= 32);
      return;
    }
    case dz::StoreKind::kSso: {
      dz::SsoStore store;
      if (!dz::DecodeSsoStore(payload, store, problem)) return;
      Check(store.credentialMode <= dz::kSsoPromptCredentials);
      Check(store.profileName.size() <= dz::kMaxSsoProfileNameLength);
      CheckWrittenBack(payload, store, dz::EncodeSsoStore);
      return;
    }
    case dz::StoreKind::kPacLists: {
      dz::PacListStore store;
      if (!dz::DecodePacListStore(payload, store, problem)) return;
      for (const dz::PacList& list : store.lists) {
        Check(!list.entries.empty() && list.entries.size() <= dz::kMaxPacEntries);
        for (const PAC_ENTRY& entry : list.entries) Check(dz::PacEntryIsWhole(entry));
      }
      CheckWrittenBack(payload, store, dz::EncodePacListStore);
      return;
    }
    case dz::StoreKind::kWapiCertificates: {
      dz::WapiCertificateStore store;
      if (!dz::DecodeWapiStore(payload, store, problem)) return;
      Check(store.certificates.size() <= dz::kMaxWapiCertificates);
      CheckWrittenBack(payload, store, dz::EncodeWapiStore);
      return;
    }
    // Seeds the store with one profile "Home" of id 1, so the import always meets an existing
    // store. A success must add exactly one profile, and a failure must leave the count at one.
    // CheckProfiles then catches an import that reuses the name "Home".
    case dz::StoreKind::kProfileExport: {
      dz::ProfileStore store;
      store.profiles.push_back(WLANPROFILE{});
      std::snprintf(store.profiles.back().strProfileName, 128, "Home");
      store.profiles.back().nProfileID = 1;
      const std::int32_t result = dz::ImportProfile(store, payload);
      Check(store.profiles.size() == (result == QEWL_ERROR_SUCCESS ? 2u : 1u));
      CheckProfiles(store);
      return;
    }
  }
}

// The nine kinds ReadPayload's switch handles, each tried on every input.
constexpr dz::StoreKind kKinds[] = {dz::StoreKind::kProfiles, dz::StoreKind::kAdvanced,
                                    dz::StoreKind::kRegistry, dz::StoreKind::kWps,
                                    dz::StoreKind::kSoftAp,   dz::StoreKind::kSso,
                                    dz::StoreKind::kProfileExport, dz::StoreKind::kPacLists,
                                    dz::StoreKind::kWapiCertificates};

}  // namespace

// For each kind, the input is first tried as a whole file, which most inputs fail on header,
// length or checksum. It is then wrapped in a header that matches it, so that the payload decoder
// sees every input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Payload input(data, size);
  for (const dz::StoreKind kind : kKinds) {
    Payload payload;
    std::string problem;
    if (dz::UnwrapStore(input, kind, payload, problem)) ReadPayload(kind, payload);

    const std::vector<std::uint8_t> file = dz::WrapStore(kind, input);
    // Wrapping must give a file that unwraps for any input, the empty one included. The unwrap
    // also overwrites `payload` from the first attempt.
    Check(dz::UnwrapStore(file, kind, payload, problem));
    ReadPayload(kind, payload);
  }
  return 0;
}
