// Entry points of connecting: the profile, SSID and BSSID connects, the
// calls that end or stop a connection, the keys and credentials of the
// running one, EAP-FAST PACs, the access point's address and the native
// connect of newer systems with its code conversions.
#include <algorithm>
#include <cstring>
#include <string>

#include "dazedud/core/caught_up.h"
#include "dazedud/core/exports.h"
#include "dazedud/core/host.h"
#include "dazedud/core/simulator.h"
#include "dazedud/link/events.h"
#include "dazedud/link/link.h"
#include "dazedud/link/link_metrics.h"
#include "dazedud/link/pac_files.h"
#include "dazedud/link/supplicant.h"
#include "dazedud/wps/wps_run.h"

using dz::Simulator;

namespace {

// A station connection can start: the driver answers, the radio is on and
// the adapter is not an access point only.
bool CanConnect(const Simulator& sim, std::int64_t now) {
  return sim.DriverReady(now) && sim.RadioOn() && sim.CurrentState()->opMode != 1;
}

// A text of at most `size` bytes from a caller's buffer.
std::string BoundedText(const char* text, std::size_t size) {
  return text ? std::string(text, strnlen(text, size)) : std::string();
}

void CopyText(char* out, std::size_t size, const std::string& text) {
  const std::size_t copied = std::min(text.size(), size - 1);
  std::memcpy(out, text.data(), copied);
  out[copied] = '\0';
}

// nIDModeIndex and nPasswordMode of a profile.
constexpr std::int32_t kMachineIdentity = 1;
constexpr std::int32_t kStaticPassword = 1;

void SetField(char (&field)[128], const std::string& text) {
  std::memset(field, 0, sizeof field);
  CopyText(field, sizeof field, text);
}

// Credentials written for the running connection are kept with the active
// profile when it is that connection's (same SSID), so that the profile
// connects with them again later, also after a restart.
template <typename Change>
void KeepWithActiveProfile(Simulator& sim, Change change) {
  dz::ProfileStore& store = sim.stores.profiles;
  if (store.activeName.empty()) return;
  const auto found = dz::FindProfile(store, store.activeName);
  if (!found) return;
  WLANPROFILE& profile = store.profiles[*found];
  if (dz::SettingsSsid(profile) != dz::SettingsSsid(sim.link.settings)) return;
  change(profile);
  sim.stores.Save(dz::StoreKind::kProfiles);
}

// NDIS 802.11 codes (the records') and native 802.11 codes: network types
// 0 ad hoc / 1 infrastructure / 2 automatic against 2 independent /
// 1 infrastructure / 3 any; authentication 0-7 against 1 open, 2 shared
// key, 3 WPA, 4 WPA-PSK, 5 WPA-None, 6 RSNA, 7 RSNA-PSK; encryption 0 WEP,
// 1 none, 4 TKIP, 6 AES against 0x101 WEP, 0 none, 2 TKIP, 4 CCMP. Codes
// without a counterpart give -1.
struct CodePair {
  std::int32_t ndis;
  std::int32_t dot11;
};
constexpr CodePair kNetworkTypes[] = {{0, 2}, {1, 1}, {2, 3}};
constexpr CodePair kAuthTypes[] = {{0, 1}, {1, 2}, {2, 1}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}};
constexpr CodePair kEncryptTypes[] = {{0, 0x101}, {1, 0}, {4, 2}, {6, 4}, {10, 2}, {11, 4}};

template <std::size_t N>
std::int32_t ToDot11(const CodePair (&pairs)[N], std::int32_t ndis) {
  for (const CodePair& pair : pairs) {
    if (pair.ndis == ndis) return pair.dot11;
  }
  return -1;
}

template <std::size_t N>
std::int32_t ToNdis(const CodePair (&pairs)[N], std::int32_t dot11) {
  for (const CodePair& pair : pairs) {
    if (pair.dot11 == dot11) return pair.ndis;
  }
  return -1;
}

}  // namespace

// Connects with a credential a WPS run received.
std::int32_t QEWL_ConnectWPSProfile(WPS_CREDENTIAL credential) {
  DZ_NOTE(QEWL_ConnectWPSProfile, (credential));
  return dz::WithCaughtUp([&credential](Simulator& sim, std::int64_t now) {
    const WLANPROFILE settings = dz::ProfileForCredential(credential);
    if (!CanConnect(sim, now)) {
      sim.link.settings = settings;
      return 0;
    }
    dz::StartConnection(sim, settings, now);
    sim.link.connectMode = 0;
    return QEWL_ERROR_SUCCESS;
  });
}

std::int32_t QEWL_SetWLANProfile(const WLANPROFILE* pProfile) {
  DZ_NOTE(QEWL_SetWLANProfile, (pProfile));
  if (!pProfile) return 0;
  return dz::WithCaughtUp([pProfile](Simulator& sim, std::int64_t now) {
    if (!CanConnect(sim, now)) {
      sim.link.settings = *pProfile;
      return 0;
    }
    dz::StartConnection(sim, *pProfile, now);
    sim.link.connectMode = 0;
    return QEWL_ERROR_SUCCESS;
  });
}

// An SSID of 32 bytes all 0x10 (stop trying the network) or all 0x00 (drop
// the association) names no network: the adapter disassociates and stays
// so. Any other SSID is looked for with the current settings.
std::int32_t QEWL_SetSSID(QN_802_11_SSID ssid) {
  DZ_NOTE(QEWL_SetSSID, (ssid));
  if (ssid.SsidLength > 32) return 0;
  return dz::WithCaughtUp([&ssid](Simulator& sim, std::int64_t now) {
    const auto all = [&ssid](std::uint8_t value) {
      return ssid.SsidLength == 32 &&
             std::all_of(ssid.Ssid, ssid.Ssid + 32, [value](std::uint8_t b) { return b == value; });
    };
    if (all(0x10) || all(0x00)) {
      dz::DropLink(sim, now, 1, true);
      return QEWL_ERROR_SUCCESS;
    }
    WLANPROFILE settings = sim.link.settings;
    settings.SSID = ssid;
    settings.bBssid = 0;
    if (!CanConnect(sim, now)) {
      sim.link.settings = settings;
      return 0;
    }
    dz::StartConnection(sim, settings, now);
    return QEWL_ERROR_SUCCESS;
  });
}

std::int32_t QEWL_SetBSSID(const std::uint8_t* pBssid) {
  DZ_NOTE(QEWL_SetBSSID, (pBssid));
  if (!pBssid) return 0;
  return dz::WithCaughtUp([pBssid](Simulator& sim, std::int64_t now) {
    WLANPROFILE settings = sim.link.settings;
    settings.bBssid = 1;
    std::memcpy(settings.BSSID, pBssid, sizeof settings.BSSID);
    if (!CanConnect(sim, now)) {
      sim.link.settings = settings;
      return 0;
    }
    dz::StartConnection(sim, settings, now);
    return QEWL_ERROR_SUCCESS;
  });
}

std::int32_t QEWL_StopAuth() {
  DZ_NOTE(QEWL_StopAuth, ());
  return dz::WithCaughtUp([](Simulator& sim, std::int64_t now) {
    dz::StopAuthentication(sim, now);
    return QEWL_ERROR_SUCCESS;
  });
}

std::int32_t QEWL_Disassociate() {
  DZ_NOTE(QEWL_Disassociate, ());
  return dz::WithCaughtUp([](Simulator& sim, std::int64_t now) {
    dz::DropLink(sim, now, 1, true);
    return QEWL_ERROR_SUCCESS;
  });
}

std::int32_t QEWL_WlanDisconnect() {
  DZ_NOTE(QEWL_WlanDisconnect, ());
  return dz::WithCaughtUp([](Simulator& sim, std::int64_t now) {
    dz::DropLink(sim, now, 1, true);
    return QEWL_ERROR_SUCCESS;
  });
}

std::int32_t QEWL_SetAuthMode(std::int32_t nAuthMode) {
  DZ_NOTE(QEWL_SetAuthMode, (nAuthMode));
  return dz::WithCaughtUp([nAuthMode](Simulator& sim, std::int64_t) {
    sim.link.settings.enumAuthenMode = nAuthMode;
    return QEWL_ERROR_SUCCESS;
  });
}

std::int32_t QEWL_SetWEPKey(const WLANPROFILE* pProfile) {
  DZ_NOTE(QEWL_SetWEPKey, (pProfile));
  if (!pProfile) return 0;
  return dz::WithCaughtUp([pProfile](Simulator& sim, std::int64_t now) {
    dz::ApplyWepKeys(sim, *pProfile, now);
    return QEWL_ERROR_SUCCESS;
  });
}

std::int32_t QEWL_RenewIPAddr() {
  DZ_NOTE(QEWL_RenewIPAddr, ());
  return dz::WithCaughtUp([](Simulator& sim, std::int64_t now) {
    return dz::RenewAddress(sim, now) ? QEWL_ERROR_SUCCESS : 0;
  });
}

std::int32_t QEWL_ResetCounter() {
  DZ_NOTE(QEWL_ResetCounter, ());
  return dz::WithCaughtUp([](Simulator& sim, std::int64_t now) {
    dz::ResetCounters(sim, now);
    return QEWL_ERROR_SUCCESS;
  });
}

// Bit 0: frames of the WEP link failed to decrypt (ICV errors).
std::int32_t QEWL_QueryPrivateMsg(std::uint32_t* pMessage) {
  DZ_NOTE(QEWL_QueryPrivateMsg, (pMessage));
  if (!pMessage) return 0;
  return dz::WithCaughtUp([pMessage](Simulator& sim, std::int64_t) {
    *pMessage = sim.link.privateMessage;
    return QEWL_ERROR_SUCCESS;
  });
}

// An empty identity keeps the one of the running authentication (and of
// the active profile).
std::int32_t QEWL_WriteIDnPasswd(const char* pIdentity, const char* pPassword) {
  DZ_NOTE(QEWL_WriteIDnPasswd, (pIdentity, pPassword));
  if (!pIdentity || !pPassword) return 0;
  return dz::WithCaughtUp([pIdentity, pPassword](Simulator& sim, std::int64_t) {
    const std::string identity = BoundedText(pIdentity, 128);
    const std::string password = BoundedText(pPassword, 128);
    dz::SetCredentials(sim, identity, password);
    // A machine identity stays; only a static password is the profile's to keep.
    KeepWithActiveProfile(sim, [&](WLANPROFILE& profile) {
      if (!identity.empty() && profile.nIDModeIndex != kMachineIdentity) {
        SetField(profile.chID, identity);
      }
      if (profile.nPasswordMode == kStaticPassword) SetField(profile.chPassword, password);
    });
    return QEWL_ERROR_SUCCESS;
  });
}

// The domain the identity belongs to, for the authentication server (an
// account with a domain lets in only identities of that domain); it takes
// the place of the profile's domain, also of the active profile's.
std::int32_t QEWL_WriteDomainName(const char* pDomain) {
  DZ_NOTE(QEWL_WriteDomainName, (pDomain));
  if (!pDomain) return 0;
  return dz::WithCaughtUp([pDomain](Simulator& sim, std::int64_t) {
    const std::string domain = BoundedText(pDomain, 128);
    SetField(sim.link.settings.chDomainName, domain);
    KeepWithActiveProfile(sim,
                          [&](WLANPROFILE& profile) { SetField(profile.chDomainName, domain); });
    return QEWL_ERROR_SUCCESS;
  });
}

// The path of the PAC kept for an identity (empty: the one of the running
// authentication), also one saved in the library's PAC folder before it
// started; 0 and an empty path when there is none.
std::int32_t QEWL_FastPacLoad(char* pFilePath, std::int32_t nFilePathSize, const char* pIdentity,
                              std::int32_t nOption) {
  DZ_NOTE(QEWL_FastPacLoad, (pFilePath, nFilePathSize, pIdentity, nOption));
  if (!pFilePath || nFilePathSize <= 0) return 0;
  return dz::WithCaughtUp([=](Simulator& sim, std::int64_t) {
    const auto size = static_cast<std::size_t>(nFilePathSize);
    std::string identity = BoundedText(pIdentity, 128);
    if (identity.empty()) identity = sim.link.identity;
    for (const dz::PacFile& pac : sim.link.pacs) {
      if (pac.authorityId == dz::kPacAuthorityId && dz::SameIdentity(pac.identity, identity)) {
        CopyText(pFilePath, size, pac.path);
        return QEWL_ERROR_SUCCESS;
      }
    }
    dz::PacFile kept;
    const std::string path = dz::DefaultPacPath(identity);
    if (!identity.empty() && dz::ReadPacFile(path, kept) &&
        kept.authorityId == dz::kPacAuthorityId && dz::SameIdentity(kept.identity, identity)) {
      CopyText(pFilePath, size, path);
      return QEWL_ERROR_SUCCESS;
    }
    pFilePath[0] = '\0';
    return 0;
  });
}

// Keeps a PAC the server handed out, under the path given or, without one,
// a path of the library's choosing; a later PAC of the same identity and
// authority replaces it.
std::int32_t QEWL_FastPacSave(const PAC_RECORD* pPac, const char* pFilePath,
                              const char* pAuthorityId) {
  DZ_NOTE(QEWL_FastPacSave, (pPac, pFilePath, pAuthorityId));
  if (!pPac || !dz::IsPacRecord(*pPac)) return 0;
  return dz::WithCaughtUp([=](Simulator& sim, std::int64_t) {
    std::string path = BoundedText(pFilePath, 256);
    dz::PacFile saved = dz::DescribePac(*pPac, path);
    const std::string given = BoundedText(pAuthorityId, 128);
    if (!given.empty() && given != saved.authorityId) return 0;
    if (saved.path.empty()) saved.path = dz::DefaultPacPath(saved.identity);
    std::string problem;
    if (!dz::WritePacFile(saved, problem)) {
      dz::CallLog::Get().Remark("PAC file " + saved.path + " not written (" + problem + ")");
    }
    auto& pacs = sim.link.pacs;
    pacs.erase(std::remove_if(pacs.begin(), pacs.end(),
                              [&](const dz::PacFile& p) {
                                return p.path == saved.path ||
                                       (p.authorityId == saved.authorityId &&
                                        dz::SameIdentity(p.identity, saved.identity));
                              }),
               pacs.end());
    pacs.push_back(std::move(saved));
    return QEWL_ERROR_SUCCESS;
  });
}

// The access point is the gateway of its subnet; its name is the one its
// Aironet element carries (empty without one). Ad hoc links have none.
std::int32_t QEWL_QueryAPIPAddress(AP_ADDRESS* pAddress) {
  DZ_NOTE(QEWL_QueryAPIPAddress, (pAddress));
  if (!pAddress) return 0;
  return dz::WithCaughtUp([pAddress](Simulator& sim, std::int64_t) {
    std::memset(pAddress, 0, sizeof *pAddress);
    if (!dz::LinkUp(sim) || sim.link.network.adHoc) return 0;
    const dz::NetworkDescription& network = dz::LinkNetwork(sim);
    const auto gateway = dz::GatewayAddress(network);
    std::copy(gateway.begin(), gateway.end(), pAddress->ipAddress);
    CopyText(pAddress->name, sizeof pAddress->name, network.ccx.aironetName);
    return QEWL_ERROR_SUCCESS;
  });
}

// Reconnects by SSID with the current keys and credentials; the network
// type, authentication and cipher come in the native (802.11) codes.
std::int32_t QEWL_WlanConnect(const char* pProfileName, std::int32_t nNetworkType,
                              QN_802_11_SSID ssid, std::uint32_t nConnectMode,
                              std::int32_t nAuthType, std::int32_t nCipherType) {
  DZ_NOTE(QEWL_WlanConnect, (pProfileName, nNetworkType, ssid, nConnectMode, nAuthType, nCipherType));
  if (ssid.SsidLength == 0 || ssid.SsidLength > 32) return 0;
  const std::int32_t networkType = ToNdis(kNetworkTypes, nNetworkType);
  const std::int32_t authMode = ToNdis(kAuthTypes, nAuthType);
  const std::int32_t encryption = ToNdis(kEncryptTypes, nCipherType);
  return dz::WithCaughtUp([&](Simulator& sim, std::int64_t now) {
    WLANPROFILE settings = sim.link.settings;
    settings.SSID = ssid;
    settings.bBssid = 0;
    if (const std::string name = BoundedText(pProfileName, 128); !name.empty()) {
      std::memset(settings.strProfileName, 0, sizeof settings.strProfileName);
      CopyText(settings.strProfileName, sizeof settings.strProfileName, name);
    }
    if (networkType >= 0) settings.enumNetworkType = networkType;
    if (authMode >= 0) settings.enumAuthenMode = authMode;
    if (encryption >= 0) settings.enumEncryStatus = encryption;
    if (!CanConnect(sim, now)) {
      sim.link.settings = settings;
      return 0;
    }
    dz::StartConnection(sim, settings, now);
    sim.link.connectMode = nConnectMode;
    return QEWL_ERROR_SUCCESS;
  });
}

std::int32_t QEWL_WlanConvertNdis2Dot11AuthType(std::int32_t nAuthMode) {
  DZ_NOTE(QEWL_WlanConvertNdis2Dot11AuthType, (nAuthMode));
  return ToDot11(kAuthTypes, nAuthMode);
}

std::int32_t QEWL_WlanConvertNdis2Dot11EncryptType(std::int32_t nEncryptStatus) {
  DZ_NOTE(QEWL_WlanConvertNdis2Dot11EncryptType, (nEncryptStatus));
  return ToDot11(kEncryptTypes, nEncryptStatus);
}

std::int32_t QEWL_WlanConvertNdis2Dot11NetworkType(std::int32_t nNetworkType) {
  DZ_NOTE(QEWL_WlanConvertNdis2Dot11NetworkType, (nNetworkType));
  return ToDot11(kNetworkTypes, nNetworkType);
}

std::int32_t QEWL_WlanConvertDot112NdisAuthType(std::int32_t nAuthType) {
  DZ_NOTE(QEWL_WlanConvertDot112NdisAuthType, (nAuthType));
  return ToNdis(kAuthTypes, nAuthType);
}

std::int32_t QEWL_WlanConvertDot112NdisEncryptType(std::int32_t nCipherType) {
  DZ_NOTE(QEWL_WlanConvertDot112NdisEncryptType, (nCipherType));
  return ToNdis(kEncryptTypes, nCipherType);
}

std::int32_t QEWL_WlanConvertDot112NdisNetworkType(std::int32_t nNetworkType) {
  DZ_NOTE(QEWL_WlanConvertDot112NdisNetworkType, (nNetworkType));
  return ToNdis(kNetworkTypes, nNetworkType);
}
