// Entry points of the single sign-on settings (stores/sso_store.h): the
// status, the setting record, the credential mode, the persistent
// connection and the profile used. Every change is stored at once.
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "dazedud/core/exports.h"
#include "dazedud/core/simulator.h"
#include "dazedud/stores/names.h"
#include "dazedud/stores/profile_store.h"

using dz::Simulator;

namespace {

// The profile name buffer QEWL_ReadSSOCurrProfileName fills.
constexpr std::size_t kCurrentNameSize = 128;

// Applies a change to the store and writes it through.
template <typename Change>
std::int32_t ChangeSso(Change change) {
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  change(sim.stores.sso);
  return sim.stores.Save(dz::StoreKind::kSso) ? QEWL_ERROR_SUCCESS : 0;
}

template <std::size_t N>
void PutText(char (&field)[N], std::string_view text) {
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

// EAP methods by their profile code.
std::string_view MethodText(std::int32_t method) {
  constexpr std::string_view kMethods[] = {"PEAP", "TLS", "TTLS", "EAP-FAST", "MD5", "LEAP"};
  return method >= 0 && method < static_cast<std::int32_t>(std::size(kMethods))
             ? kMethods[method]
             : std::string_view();
}

}  // namespace

// Fills the 1,040-byte status record.
std::int32_t QEWL_ReadSSOStatus(SSO_STATUS* pStatus) {
  DZ_NOTE(QEWL_ReadSSOStatus, (pStatus));
  if (!pStatus) return 0;
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  *pStatus = dz::SsoStatusOf(sim.stores.sso);
  return QEWL_ERROR_SUCCESS;
}

// Takes Enable and the profile's name; the settings exist from then on.
std::int32_t QEWL_WriteSSOSetting(SSO_SETTING setting) {
  DZ_NOTE(QEWL_WriteSSOSetting, (setting));
  const std::string_view name =
      dz::BoundedText(setting.chProfileName, sizeof setting.chProfileName);
  if (name.size() > dz::kMaxSsoProfileNameLength) return 0;
  return ChangeSso([&](dz::SsoStore& sso) {
    sso.exists = true;
    sso.enabled = setting.bEnable != 0;
    sso.profileName = name;
  });
}

// 0 the logon's credentials, 1 the profile's, 2 a prompt.
std::int32_t QEWL_WriteSSOSavePassword(std::int32_t nMode) {
  DZ_NOTE(QEWL_WriteSSOSavePassword, (nMode));
  if (nMode < 0 || nMode > static_cast<std::int32_t>(dz::kSsoPromptCredentials)) return 0;
  return ChangeSso([&](dz::SsoStore& sso) {
    sso.exists = true;
    sso.credentialMode = static_cast<std::uint32_t>(nMode);
  });
}

std::int32_t QEWL_WriteSSOEnablePersConn(std::int32_t bPersistent) {
  DZ_NOTE(QEWL_WriteSSOEnablePersConn, (bPersistent));
  return ChangeSso([&](dz::SsoStore& sso) {
    sso.exists = true;
    sso.persistent = bPersistent != 0;
  });
}

// The profile single sign-on uses; the profile page names it again after
// an edit.
std::int32_t QEWL_WriteSSOProfile(const char* pProfileName) {
  DZ_NOTE(QEWL_WriteSSOProfile, (pProfileName));
  const std::string_view name = dz::BoundedText(pProfileName, dz::kMaxSsoProfileNameLength + 1);
  if (!pProfileName || name.size() > dz::kMaxSsoProfileNameLength) return 0;
  return ChangeSso([&](dz::SsoStore& sso) {
    sso.exists = true;
    sso.profileName = name;
  });
}

// On older systems the logon extension hooks the supplicant while single
// sign-on is set up; the page lets it go when the feature is turned off.
// Fails where there is no such hook (generation 10 and later) or nothing
// is set up.
std::int32_t QEWL_WriteSSOReleaseSUP() {
  DZ_NOTE(QEWL_WriteSSOReleaseSUP, ());
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  return sim.scenario().machine.os < 10 && sim.stores.sso.exists ? QEWL_ERROR_SUCCESS : 0;
}

// Turns the feature off and forgets its choices; the settings still exist.
std::int32_t QEWL_ResetSSOFeature() {
  DZ_NOTE(QEWL_ResetSSOFeature, ());
  return ChangeSso([](dz::SsoStore& sso) {
    sso = {true, false, false, dz::kSsoLogonCredentials, {}};
  });
}

// The profile's name into a 128-byte buffer; 0 when none is named.
std::int32_t QEWL_ReadSSOCurrProfileName(char* pProfileName) {
  DZ_NOTE(QEWL_ReadSSOCurrProfileName, (pProfileName));
  if (!pProfileName) return 0;
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  const std::string& name = sim.stores.sso.profileName;
  if (name.empty() || name.size() >= kCurrentNameSize) return 0;
  std::memcpy(pProfileName, name.c_str(), name.size() + 1);
  return QEWL_ERROR_SUCCESS;
}

// A stored profile's SSID and EAP method as texts; 0 when there is no
// profile of that name.
std::int32_t QEWL_ReadSSOInfo(SSO_PROFILE_INFO* pInfo, const char* pProfileName) {
  DZ_NOTE(QEWL_ReadSSOInfo, (pInfo, pProfileName));
  if (!pInfo || !pProfileName) return 0;
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  const dz::ProfileStore& store = sim.stores.profiles;
  const auto found =
      dz::FindProfile(store, dz::BoundedText(pProfileName, sizeof WLANPROFILE::strProfileName));
  if (!found) return 0;
  const WLANPROFILE& profile = store.profiles[*found];
  const std::size_t ssidLength =
      std::min<std::size_t>(profile.SSID.SsidLength, sizeof profile.SSID.Ssid);
  PutText(pInfo->chSsid, {reinterpret_cast<const char*>(profile.SSID.Ssid), ssidLength});
  PutText(pInfo->chMethod, MethodText(profile.enumAuthenProtocol));
  return QEWL_ERROR_SUCCESS;
}
