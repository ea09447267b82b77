/*
 * Simulates one wireless connection as a time-sorted list of steps in sim.link.steps.
 * StartConnection picks a target network and schedules the steps. The event thread's CatchUpLink
 * runs each step once its time has passed. Each step changes LinkState and queues agent callbacks.
 * The EAP path, the PAC exchange and password changes pause on agent replies, which AnswerCallback
 * resumes. DropLink clears all pending steps, so nothing from an ended attempt runs later.
 */
#include "dazedud/link/link.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "dazedud/link/certificate_checks.h"
#include "dazedud/link/crypto_sha1.h"
#include "dazedud/link/events.h"
#include "dazedud/link/link_metrics.h"
#include "dazedud/link/pac_files.h"
#include "dazedud/link/supplicant.h"
#include "dazedud/world/channels.h"
#include "dazedud/world/radio.h"

namespace dz {
namespace {

// The times of a connection, in milliseconds of the library's clock.
constexpr std::int64_t kStartMs = 20;              // the request to START
constexpr std::int64_t kAssociateMs = 250;         // probe, authentication, association
constexpr std::int64_t kMediaConnectMs = 30;       // association (or EAP success) to 29
constexpr std::int64_t kEapStartMs = 40;           // association to EAPOL-Start
constexpr std::int64_t kRefusedMs = 1000;          // a refused association is given up
constexpr std::int64_t kSearchMs = 3000;           // a network not found is given up
constexpr std::int64_t kHandshakeTimeoutMs = 4000; // the access point's handshake retries
constexpr std::int64_t kEapTimeoutMs = 20000;      // no answer from the server
constexpr std::int64_t kDeauthMs = 100;            // a failed authentication to LINK_DOWN
constexpr std::int64_t kPasswordChangeMs = 300;    // a new password is taken
constexpr std::int64_t kDhcpMs = 1500;             // port open to address
constexpr std::int64_t kRenewMs = 1000;            // address renewal
constexpr std::int64_t kAutoconfigMs = 8000;       // no DHCP server: private address
constexpr std::int64_t kIcvMs = 800;               // first undecryptable frames
constexpr std::int64_t kBeaconLossMs = 700;        // beacons missed until the link is lost
constexpr std::int64_t kSignalStepMs = 250;        // the signal is looked at this often ...
constexpr std::int64_t kSignalHorizonMs = 60000;   // ... this far ahead
// A signal below this counts as lost: FindTarget skips such networks, and CheckSignal and
// SignalLossAt drop or predict loss with it.
constexpr std::int32_t kLostBelowDbm = -95;
// The EAP exchange per method: PEAP, TLS, TTLS, EAP-FAST, MD5, LEAP.
constexpr std::int64_t kEapMs[6] = {900, 700, 900, 800, 300, 350};
// Index of EAP-FAST in kEapMs, compared against the settings' method.
constexpr std::int32_t kEapFast = 3;

// A method outside 0..5 falls back to the first entry. For example, method 4 takes 300 ms and
// method 9 takes 900 ms.
std::int64_t EapDuration(const WLANPROFILE& s) {
  const std::int32_t method = s.enumAuthenProtocol;
  return method >= 0 && method < 6 ? kEapMs[method] : kEapMs[0];
}

// PSK, WAPI and 802.1X exchanges depend on the supplicant; open and WEP links do not.
bool NeedsSupplicant(KeyExchange exchange) {
  return exchange != KeyExchange::kNone && exchange != KeyExchange::kWep;
}

// upper_bound keeps the list sorted by time and puts a new step after existing steps with the same
// time, so equal-time steps run in scheduling order. Waking the thread lets it shorten its wait
// when the new step is earlier than the one it sleeps for.
void Schedule(Simulator& sim, std::int64_t atMs, StepKind kind, std::uint32_t extraInfo = 0) {
  auto& steps = sim.link.steps;
  const auto at = std::upper_bound(steps.begin(), steps.end(), atMs,
                                   [](std::int64_t t, const LinkStep& s) { return t < s.atMs; });
  steps.insert(at, {atMs, kind, extraInfo});
  WakeEvents(sim);
}

// Removes every pending step of the kind. No wake is needed, since the thread at worst wakes for a
// step that is gone and recomputes.
void Unschedule(Simulator& sim, StepKind kind) {
  auto& steps = sim.link.steps;
  steps.erase(std::remove_if(steps.begin(), steps.end(),
                             [kind](const LinkStep& s) { return s.kind == kind; }),
              steps.end());
}

// link.network is a copy taken at connect time; this finds the simulator's current description
// with the same BSSID, or null when it has been removed.
const NetworkDescription* LiveNetwork(const Simulator& sim) {
  for (const NetworkDescription& n : sim.networks) {
    if (n.bssid == sim.link.network.bssid) return &n;
  }
  return nullptr;
}

// The best network for the settings: by BSSID or SSID and network type,
// in range; one whose security fits before a stronger one whose does not.
const NetworkDescription* FindTarget(const Simulator& sim, const WLANPROFILE& s, std::int64_t now) {
  const std::string ssid = SettingsSsid(s);
  const NetworkDescription* best = nullptr;
  bool bestFits = false;
  std::int32_t bestRssi = 0;
  for (const NetworkDescription& n : sim.networks) {
    // With bBssid set, only the BSSID is compared. Otherwise the SSID must match, and an empty
    // SSID matches nothing.
    if (s.bBssid != 0 ? std::memcmp(n.bssid.data(), s.BSSID, 6) != 0
                      : ssid.empty() || n.ssid != ssid) {
      continue;
    }
    // Network type 0 takes only ad hoc networks, 1 only infrastructure ones; any other value takes
    // either.
    if ((s.enumNetworkType == 0 && !n.adHoc) || (s.enumNetworkType == 1 && n.adHoc)) continue;
    const std::int32_t rssi = RssiAt(n, now);
    if (!AdapterHears(sim, n) || rssi < kLostBelowDbm) continue;
    const bool fits = Admit(n, s, false).associates;
    // A network that would associate beats one that would not, whatever their signals. Among
    // equals the stronger wins, and a tie keeps the earlier one. For example, a fitting network at
    // -80 beats a non-fitting one at -50.
    if (!best || (fits && !bestFits) || (fits == bestFits && rssi > bestRssi)) {
      best = &n;
      bestFits = fits;
      bestRssi = rssi;
    }
  }
  return best;
}

// An ad hoc network of the adapter's own, on the settings' channel when the
// adapter may start one there.
NetworkDescription OwnAdHocNetwork(const Simulator& sim, const WLANPROFILE& s) {
  NetworkDescription n;
  n.bssid = sim.CurrentAdapter()->currentMac;
  // Clears the group bit and sets the locally administered bit of the adapter's own MAC. Flipping
  // bits of the last byte keeps the BSSID distinct from the adapter's address.
  n.bssid[0] = static_cast<std::uint8_t>((n.bssid[0] & 0xFC) | 0x02);
  n.bssid[5] = static_cast<std::uint8_t>(n.bssid[5] ^ 0x5A);
  n.ssid = SettingsSsid(s);
  n.adHoc = true;
  const std::vector<std::uint8_t> channels =
      AvailableChannels(sim.Capabilities(), AdHocModeOf(sim.CurrentState()->wirelessMode), true);
  const std::int32_t wanted = FrequencyKHzToChannel(static_cast<std::uint32_t>(s.lFreq));
  const bool allowed = std::find(channels.begin(), channels.end(), wanted) != channels.end();
  // A channel the adapter may not use there falls back to the first allowed channel, or 1 when the
  // list is empty.
  n.channel = allowed ? wanted : channels.empty() ? 1 : channels.front();
  // The advertised rate set is chosen by the channel's band.
  n.rates = BandOfChannel(n.channel) == Band::k5GHz
                ? std::vector<std::uint8_t>{0x8C, 18, 0x98, 36, 0xB0, 72, 96, 108}
                : std::vector<std::uint8_t>{0x82, 0x84, 0x8B, 0x96, 12, 18, 24, 36, 48, 72, 96, 108};
  n.trafficKbps = 0;  // nobody to talk to
  return n;
}

// Traffic is counted only while the port is up, and only since trafficSinceMs. Moving that mark
// starts a fresh session, while `earlier` keeps what came before.
LinkCounters SessionCounters(const LinkState& link, std::int64_t nowMs) {
  if (link.phase != LinkPhase::kUp) return {};
  return TrafficCounters(link.network, nowMs - link.trafficSinceMs, link.wrongKey,
                         link.admission.exchange != KeyExchange::kNone);
}

// The port opens: data flows, the address comes (unless nothing decrypts).
void OpenPort(Simulator& sim, std::int64_t at) {
  LinkState& link = sim.link;
  link.phase = LinkPhase::kUp;
  link.secured = true;
  link.trafficSinceMs = at;
  // extraInfo reads 10 after a successful EAP exchange and 0 otherwise.
  link.extraInfo = link.eapSucceeded ? 10 : 0;
  // With a WEP key that does not match, nothing decrypts. No address is scheduled, only ICV errors
  // 800 ms later.
  if (link.wrongKey) {
    Schedule(sim, at + kIcvMs, StepKind::kIcvErrors);
  } else {
    Schedule(sim, at + (link.network.adHoc ? kAutoconfigMs : kDhcpMs), StepKind::kAddress);
  }
  // The adapter's own network is not in sim.networks. CheckSignal would find no live network and
  // drop the link.
  if (!link.ownNetwork) Schedule(sim, at, StepKind::kSignalCheck);
}

// The first time from `from` on that the network's signal is below the
// limit, looked at every step up to the horizon; the horizon when it stays
// above; -1 when its wander can never take it there.
std::int64_t SignalLossAt(const NetworkDescription& n, std::int64_t from) {
  // When even the lowest value the wander can reach stays at or above the limit, loss is
  // impossible. For example, rssi -60 with wander 10 gives -71.
  if (n.rssi - n.rssiWander - 1 >= kLostBelowDbm) return -1;
  // Sampled every 250 ms for 60 s. When the horizon is returned, the check run there schedules the
  // next window.
  for (std::int64_t t = from; t < from + kSignalHorizonMs; t += kSignalStepMs) {
    if (RssiAt(n, t) < kLostBelowDbm) return t;
  }
  return from + kSignalHorizonMs;
}

void CheckSignal(Simulator& sim, std::int64_t at) {
  // Only one signal check is kept pending; the next one is scheduled below.
  Unschedule(sim, StepKind::kSignalCheck);
  const NetworkDescription* live = LiveNetwork(sim);
  if (!live || !AdapterHears(sim, *live) || RssiAt(*live, at) < kLostBelowDbm) {
    // The link is dropped with extraInfo 1 and the agent is told.
    DropLink(sim, at, 1, true);
    return;
  }
  // Prediction starts one step after `at`, so the check just made is not repeated at the same
  // time.
  if (const std::int64_t next = SignalLossAt(*live, at + kSignalStepMs); next >= 0) {
    Schedule(sim, next, StepKind::kSignalCheck);
  }
}

void Reject(Simulator& sim, std::int64_t at, std::uint32_t code) {
  QueueCallback(sim, code);
  // The callback comes first; LINK_DOWN follows 100 ms later through the kFail step with extraInfo
  // 4.
  Schedule(sim, at + kDeauthMs, StepKind::kFail, 4);
}

// The PAC record the server hands out in provisioning (1,040 bytes, the
// library's own layout): "QPAC", the identity and the authority (128
// bytes each), then the key.
PAC_RECORD MakePac(const std::string& identity) {
  PAC_RECORD pac{};
  std::memcpy(pac.data, "QPAC", 4);
  // At most 127 identity bytes are copied into the zeroed record, so the field keeps a terminating
  // zero.
  identity.copy(reinterpret_cast<char*>(pac.data + kPacIdentityOffset),
                std::min<std::size_t>(identity.size(), 127));
  const std::string authority = kPacAuthorityId;
  authority.copy(reinterpret_cast<char*>(pac.data + kPacAuthorityOffset), authority.size());
  // The key is a SHA-1 of "identity/authority", so the same identity always yields the same
  // record. TakePac relies on this to recognise PACs it made.
  const std::string seed = identity + '/' + authority;
  const Sha1Digest key =
      Sha1({reinterpret_cast<const std::uint8_t*>(seed.data()), seed.size()});
  std::copy(key.begin(), key.end(), pac.data + kPacKeyOffset);
  return pac;
}

void StartProvisioning(Simulator& sim, std::int64_t at) {
  LinkState& link = sim.link;
  // Without provisioning allowed, an unknown PAC ends in rejection.
  if (link.settings.bProvision == 0) {
    Reject(sim, at, callback::kIdentityRejected);
    return;
  }
  link.provisioning = true;
  std::vector<std::uint8_t> authority(128, 0);
  std::memcpy(authority.data(), kPacAuthorityId, std::strlen(kPacAuthorityId));
  // The authority ID is sent zero-padded to 128 bytes.
  QueueCallback(sim, callback::kFastPacAidInfo, std::move(authority));
  Schedule(sim, at + EapDuration(link.settings), StepKind::kEapResult);
}

// EAP-FAST: the agent names the PAC file for the identity (or none); a
// PAC saved before the library started is read from its file.
void TakePac(Simulator& sim, const std::string& path, std::int64_t at) {
  LinkState& link = sim.link;
  // The server knows its own PACs: the record must be the one it made.
  const auto fits = [&](const PacFile& p) {
    const PAC_RECORD made = MakePac(p.identity);
    return p.authorityId == kPacAuthorityId && SameIdentity(p.identity, link.identity) &&
           std::memcmp(p.record.data, made.data, sizeof made.data) == 0;
  };
  // A PAC already read in this run is matched by its path.
  bool known = std::any_of(link.pacs.begin(), link.pacs.end(), [&](const PacFile& p) {
    return !path.empty() && p.path == path && fits(p);
  });
  PacFile onDisk;
  // A PAC not yet known is read from its file and kept in link.pacs, so later attempts find it by
  // path.
  if (!known && !path.empty() && ReadPacFile(path, onDisk) && fits(onDisk)) {
    known = true;
    link.pacs.push_back(std::move(onDisk));
  }
  if (known) {
    Schedule(sim, at + EapDuration(link.settings), StepKind::kEapResult);
    return;
  }
  // A named but unusable PAC is reported before provisioning. An empty path goes straight to
  // provisioning.
  if (!path.empty()) QueueCallback(sim, callback::kFastInvalidPacOpaque);
  StartProvisioning(sim, at);
}

void BeginEap(Simulator& sim, std::int64_t at) {
  LinkState& link = sim.link;
  QueueCallback(sim, callback::kAuthenticating);
  if (link.network.authServer == AuthServer::kSilent) {
    // A silent server's verdict is taken only after the 20 s EAP timeout.
    Schedule(sim, at + kEapTimeoutMs, StepKind::kEapResult);
  } else if (link.settings.enumAuthenProtocol != kEapFast) {
    Schedule(sim, at + EapDuration(link.settings), StepKind::kEapResult);
  } else if (link.settings.bPAC != 0 && sim.callback) {
    link.awaitingReply = callback::kFastLoadPac;
    QueueCallback(sim, callback::kFastLoadPac);
  } else {
    StartProvisioning(sim, at);
  }
}

void EapResult(Simulator& sim, std::int64_t at) {
  LinkState& link = sim.link;
  switch (CheckIdentity(sim.accounts, sim.certificates, link.network, link.settings, link.identity,
                        link.password)) {
    case EapVerdict::kAccepted:
      // A provisioning success hands the new PAC record to the agent as the data of the save
      // callback, before AUTHENTICATED.
      if (link.provisioning) {
        link.provisioning = false;
        const PAC_RECORD pac = MakePac(link.identity);
        QueueCallback(sim, callback::kFastProvisioningSuccess);
        QueueCallback(sim, callback::kFastSavePac,
                      std::vector<std::uint8_t>(pac.data, pac.data + sizeof pac.data));
      }
      link.eapSucceeded = true;
      QueueCallback(sim, callback::kAuthenticated);
      Schedule(sim, at + kMediaConnectMs, StepKind::kMediaConnect);
      // Media connects 30 ms after success, and the port is secured after the network's handshake
      // time more.
      Schedule(sim, at + kMediaConnectMs + link.network.handshakeMs, StepKind::kPortSecured);
      return;
    case EapVerdict::kRejected:
      Reject(sim, at, callback::kIdentityRejected);
      return;
    case EapVerdict::kTimedOut:
      Reject(sim, at, callback::kAuthTimeout);
      return;
    case EapVerdict::kPasswordChange:
      // A password change needs an agent to ask. AnswerCallback schedules a new EAP result once it
      // replies.
      if (!sim.callback) {
        Reject(sim, at, callback::kIdentityRejected);
        return;
      }
      link.awaitingReply = callback::kChangePasswordRequest;
      QueueCallback(sim, callback::kChangePasswordRequest);
      return;
  }
}

void RunStep(Simulator& sim, const LinkStep& step) {
  LinkState& link = sim.link;
  const std::int64_t at = step.atMs;
  const KeyExchange exchange = link.admission.exchange;
  switch (step.kind) {
    case StepKind::kStart:
      QueueCallback(sim, callback::kStart);
      return;
    case StepKind::kAssociate:
      link.phase = LinkPhase::kAssociated;
      QueueCallback(sim, callback::kLinkUp);
      return;
    case StepKind::kMediaConnect:
      link.mediaConnected = true;
      QueueCallback(sim, callback::kMediaConnect);
      // Open and WEP links open their port at media connect; other exchanges wait for
      // kPortSecured.
      if (exchange == KeyExchange::kNone || exchange == KeyExchange::kWep) OpenPort(sim, at);
      return;
    case StepKind::kAuthenticate:
      BeginEap(sim, at);
      return;
    case StepKind::kEapResult:
      EapResult(sim, at);
      return;
    case StepKind::kPortSecured:
      OpenPort(sim, at);
      QueueCallback(sim, callback::kPortSecured);
      return;
    case StepKind::kAddress: {
      const MacAddress& mac = sim.CurrentAdapter()->currentMac;
      const auto address =
          link.network.adHoc ? AutoconfigAddress(mac) : LeasedAddress(link.network, mac);
      std::copy(address.begin(), address.end(), link.address);
      link.hasAddress = true;
      return;
    }
    case StepKind::kIcvErrors:
      // Bit 0 of privateMessage records that ICV errors were seen.
      link.privateMessage |= 1;
      QueueCallback(sim, callback::kIcvError);
      return;
    case StepKind::kFail:
      DropLink(sim, at, step.extraInfo, true);
      return;
    case StepKind::kSignalCheck:
      CheckSignal(sim, at);
      return;
  }
}

bool Differs(const NetworkDescription& a, const NetworkDescription& b) {
  // Only settings that affect association are compared. A change in signal alone is handled by a
  // signal check instead of a drop.
  return a.ssid != b.ssid || a.channel != b.channel || a.security != b.security ||
         a.adHoc != b.adHoc || a.passphrase != b.passphrase || a.psk != b.psk ||
         a.wepKey != b.wepKey || a.wepKeyIndex != b.wepKeyIndex || a.wepAuth != b.wepAuth ||
         a.pairwise != b.pairwise || a.group != b.group;
}

}  // namespace

void ResetLink(Simulator& sim) {
  sim.link = LinkState{};
  WLANPROFILE& s = sim.link.settings;
  // Infrastructure networks only, going by FindTarget's type rule.
  s.enumNetworkType = 1;
  s.enumEncryStatus = 1;
  s.wepDefaultKey = 1;
}

void StartConnection(Simulator& sim, const WLANPROFILE& settings, std::int64_t nowMs) {
  // Any earlier connection ends silently. The new attempt number makes AnswerCallback ignore
  // replies to the old one's callbacks.
  DropLink(sim, nowMs, 1, false);
  LinkState& link = sim.link;
  link.settings = settings;
  ++link.attempt;
  link.phase = LinkPhase::kSearching;
  link.extraInfo = 1;
  link.network = NetworkDescription{};
  link.ownNetwork = false;
  link.admission = Admission{};
  link.wrongKey = false;
  link.identity = FieldText(settings.chID);
  link.password = FieldText(settings.chPassword);
  link.attemptStartMs = nowMs;
  // START is always announced 20 ms on, even when the search then fails.
  Schedule(sim, nowMs + kStartMs, StepKind::kStart);

  const NetworkDescription* target = sim.DriverReady(nowMs) && sim.RadioOn()
                                  ? FindTarget(sim, settings, nowMs)
                                  : nullptr;
  if (target) {
    link.network = *target;
    link.admission = Admit(*target, settings);
    if (link.admission.exchange == KeyExchange::kWapiCert) {
      link.admission.keyMatches = WapiCertificatesFit(sim.stores.wapi, *target, settings);
    }
  } else if (settings.enumNetworkType == 0 && settings.SSID.SsidLength > 0 && sim.RadioOn() &&
             sim.DriverReady(nowMs)) {
    link.network = OwnAdHocNetwork(sim, settings);
    link.ownNetwork = true;
    link.admission.associates = true;
    link.admission.exchange =
        settings.enumEncryStatus == 0 ? KeyExchange::kWep : KeyExchange::kNone;
    link.admission.authMode = static_cast<std::uint32_t>(settings.enumAuthenMode);
    link.admission.encrypt = static_cast<std::uint32_t>(settings.enumEncryStatus);
  } else {
    // No network: fail after 3 s with extraInfo 6.
    Schedule(sim, nowMs + kSearchMs, StepKind::kFail, 6);
    return;
  }
  const Admission& admission = link.admission;
  if (!admission.associates) {
    Schedule(sim, nowMs + kRefusedMs, StepKind::kFail, admission.refusal);
    return;
  }
  // A wrong WEP key still associates; only the traffic fails to decrypt.
  link.wrongKey = admission.exchange == KeyExchange::kWep && !admission.keyMatches;
  // Association falls at now + 270 ms. With PSK, a matching key and handshakeMs 200, the steps
  // fall at 20, 270, 300 and 500 ms.
  const std::int64_t associated = nowMs + kStartMs + kAssociateMs;
  Schedule(sim, associated, StepKind::kAssociate);
  switch (admission.exchange) {
    case KeyExchange::kNone:
    case KeyExchange::kWep:
      Schedule(sim, associated + kMediaConnectMs, StepKind::kMediaConnect);
      return;
    case KeyExchange::kPsk:
    case KeyExchange::kWapiPsk:
    case KeyExchange::kWapiCert:
      Schedule(sim, associated + kMediaConnectMs, StepKind::kMediaConnect);
      if (!sim.supplicantAttached) {
        // Without the supplicant nobody answers the handshake: fail after 4 s with extraInfo 8. A
        // key mismatch fails at the same time with 5.
        Schedule(sim, associated + kHandshakeTimeoutMs, StepKind::kFail, 8);
      } else if (admission.keyMatches) {
        Schedule(sim, associated + kMediaConnectMs + link.network.handshakeMs,
                 StepKind::kPortSecured);
      } else {
        Schedule(sim, associated + kHandshakeTimeoutMs, StepKind::kFail, 5);
      }
      return;
    // For 802.1X, media connect is scheduled by EapResult on success, not here.
    case KeyExchange::kIeee8021x:
      if (sim.supplicantAttached) {
        Schedule(sim, associated + kEapStartMs, StepKind::kAuthenticate);
      } else {
        Schedule(sim, associated + kEapTimeoutMs, StepKind::kFail, 4);
      }
      return;
  }
}

bool DropLink(Simulator& sim, std::int64_t nowMs, std::uint32_t extraInfo, bool tell) {
  LinkState& link = sim.link;
  // An idle link is left alone and false is returned.
  if (link.phase == LinkPhase::kIdle) return false;
  // Read before the flags are cleared, so MEDIA_DISCONNECT follows LINK_DOWN only when 29 was
  // sent.
  const bool told29 = link.mediaConnected;
  // Counted before the phase leaves kUp, because SessionCounters returns zero otherwise.
  link.earlier += SessionCounters(link, nowMs);
  link.phase = LinkPhase::kIdle;
  link.extraInfo = extraInfo;
  link.mediaConnected = link.secured = link.eapSucceeded = link.wrongKey = false;
  link.hasAddress = false;
  link.privateMessage = 0;
  link.awaitingReply = 0;
  link.provisioning = false;
  // All pending steps of the attempt are discarded.
  link.steps.clear();
  if (tell) {
    QueueCallback(sim, callback::kLinkDown);
    if (told29) QueueCallback(sim, callback::kMediaDisconnect);
  }
  return true;
}

void StopAuthentication(Simulator& sim, std::int64_t nowMs) {
  const LinkState& link = sim.link;
  // Only a link still waiting for its supplicant exchange is dropped, and silently; an open port
  // stays.
  if (link.phase != LinkPhase::kUp && NeedsSupplicant(link.admission.exchange)) {
    DropLink(sim, nowMs, 1, false);
  }
}

void SupplicantReleased(Simulator& sim, std::int64_t nowMs) {
  LinkState& link = sim.link;
  if (link.phase == LinkPhase::kIdle || link.phase == LinkPhase::kUp ||
      !NeedsSupplicant(link.admission.exchange) || !link.admission.associates) {
    return;
  }
  const bool eap = link.admission.exchange == KeyExchange::kIeee8021x;
  link.steps.clear();
  link.awaitingReply = 0;
  // Every pending step gives way to one failure, with the same delays and codes StartConnection
  // uses when no supplicant is attached.
  Schedule(sim, nowMs + (eap ? kEapTimeoutMs : kHandshakeTimeoutMs), StepKind::kFail, eap ? 4 : 8);
}

void ApplyWepKeys(Simulator& sim, const WLANPROFILE& keys, std::int64_t nowMs) {
  LinkState& link = sim.link;
  WLANPROFILE& s = link.settings;
  std::memcpy(s.WEPKey1, keys.WEPKey1, sizeof s.WEPKey1);
  std::memcpy(s.WEPKey2, keys.WEPKey2, sizeof s.WEPKey2);
  std::memcpy(s.WEPKey3, keys.WEPKey3, sizeof s.WEPKey3);
  std::memcpy(s.WEPKey4, keys.WEPKey4, sizeof s.WEPKey4);
  s.WEPKey1Type = keys.WEPKey1Type;
  s.WEPKey2Type = keys.WEPKey2Type;
  s.WEPKey3Type = keys.WEPKey3Type;
  s.WEPKey4Type = keys.WEPKey4Type;
  s.wepDefaultKey = keys.wepDefaultKey;
  // The keys are always stored. The link is re-evaluated only while up on a WEP network found by
  // search.
  if (link.phase != LinkPhase::kUp || link.admission.exchange != KeyExchange::kWep ||
      link.ownNetwork) {
    return;
  }
  const bool wrongKey = !Admit(link.network, s).keyMatches;
  if (wrongKey == link.wrongKey) return;
  // The traffic so far was counted with the old keys.
  link.earlier += SessionCounters(link, nowMs);
  link.trafficSinceMs = nowMs;
  link.wrongKey = wrongKey;
  Unschedule(sim, StepKind::kIcvErrors);
  Unschedule(sim, StepKind::kAddress);
  if (wrongKey) {
    link.hasAddress = false;
    Schedule(sim, nowMs + kIcvMs, StepKind::kIcvErrors);
  } else {
    Schedule(sim, nowMs + kDhcpMs, StepKind::kAddress);
  }
}

void SetCredentials(Simulator& sim, const std::string& identity, const std::string& password) {
  // An empty identity keeps the old one. The password is always replaced, even by an empty one.
  if (!identity.empty()) sim.link.identity = identity;
  sim.link.password = password;
}

void CatchUpLink(Simulator& sim, std::int64_t nowMs) {
  auto& steps = sim.link.steps;
  while (!steps.empty() && steps.front().atMs <= nowMs) {
    // Copied before popping, since RunStep may insert into or clear the list. Steps that RunStep
    // schedules at or before `nowMs`, such as OpenPort's signal check, run in this same pass.
    const LinkStep step = steps.front();
    steps.pop_front();
    RunStep(sim, step);
  }
}

std::int64_t NextStepMs(const Simulator& sim) {
  // The list is sorted, so the front is the earliest step; -1 means none.
  return sim.link.steps.empty() ? -1 : sim.link.steps.front().atMs;
}

void AnswerCallback(Simulator& sim, const CallbackEvent& event, const char* reply,
                    std::int64_t nowMs) {
  LinkState& link = sim.link;
  // Replies to an older attempt, or to a code no longer awaited, are dropped. Clearing
  // awaitingReply first makes a repeated reply a no-op.
  if (event.attempt != link.attempt || event.code != link.awaitingReply) return;
  link.awaitingReply = 0;
  const std::string answer = reply;
  if (event.code == callback::kFastLoadPac) {
    TakePac(sim, answer, nowMs);
    return;
  }
  // A new password: the server takes it unless it is empty or the old one.
  const AccountDescription* account = FindAccount(sim.accounts, link.network, link.settings,
                                                  link.identity);
  if (!account || answer.empty() || answer == account->password) {
    Reject(sim, nowMs, callback::kIdentityRejected);
    return;
  }
  // The found account's index gives the writable element of sim.accounts.
  AccountDescription& changed = sim.accounts[static_cast<std::size_t>(account - sim.accounts.data())];
  changed.password = answer;
  changed.passwordExpired = false;
  link.password = answer;
  QueueCallback(sim, callback::kChangePasswordSuccess);
  // EAP is retried with the new password 300 ms later.
  Schedule(sim, nowMs + kPasswordChangeMs, StepKind::kEapResult);
}

void NetworkChanged(Simulator& sim, const MacAddress& bssid, std::int64_t nowMs) {
  const LinkState& link = sim.link;
  // Only changes to the network this adapter is associated with matter.
  if (link.ownNetwork || link.network.bssid != bssid || !Associated(sim)) return;
  const NetworkDescription* live = LiveNetwork(sim);
  if (!live) {
    Unschedule(sim, StepKind::kSignalCheck);
    // A vanished network is given up only if it is still missing when the check runs 700 ms later.
    Schedule(sim, nowMs + kBeaconLossMs, StepKind::kSignalCheck);
  } else if (Differs(*live, link.network)) {
    // The access point came back with other settings: it drops its stations.
    Schedule(sim, nowMs + kDeauthMs, StepKind::kFail, 1);
  } else if (link.phase == LinkPhase::kUp) {
    // While only associated, an unchanged network needs nothing; signal checks start when the port
    // opens.
    CheckSignal(sim, nowMs);
  }
}

bool RaiseIcvErrors(Simulator& sim) {
  LinkState& link = sim.link;
  // Only while up with admission.encrypt 0, the value the adapter's own network gets from WEP
  // settings.
  if (link.phase != LinkPhase::kUp || link.admission.encrypt != 0) return false;
  link.privateMessage |= 1;
  QueueCallback(sim, callback::kIcvError);
  return true;
}

bool LinkUp(const Simulator& sim) { return sim.link.phase == LinkPhase::kUp; }

bool Associated(const Simulator& sim) {
  return sim.link.phase == LinkPhase::kAssociated || sim.link.phase == LinkPhase::kUp;
}

LinkCounters CurrentCounters(const Simulator& sim, std::int64_t nowMs) {
  LinkCounters counters = sim.link.earlier;
  counters += SessionCounters(sim.link, nowMs);
  // For example, a reset at earlier 100 plus session 50 sets resetAt to 150, so a later session at
  // 80 shows 30.
  counters -= sim.link.resetAt;
  return counters;
}

void ResetCounters(Simulator& sim, std::int64_t nowMs) {
  sim.link.resetAt = sim.link.earlier;
  sim.link.resetAt += SessionCounters(sim.link, nowMs);
}

bool RenewAddress(Simulator& sim, std::int64_t nowMs) {
  LinkState& link = sim.link;
  if (link.phase != LinkPhase::kUp) return false;
  // With a wrong key no address ever comes, yet the request still counts as accepted.
  if (link.wrongKey) return true;
  link.hasAddress = false;
  Unschedule(sim, StepKind::kAddress);
  Schedule(sim, nowMs + kRenewMs, StepKind::kAddress);
  return true;
}

std::int32_t WapiProgress(const Simulator& sim, std::int64_t nowMs) {
  const LinkState& link = sim.link;
  const bool wapi = link.admission.exchange == KeyExchange::kWapiPsk ||
                    link.admission.exchange == KeyExchange::kWapiCert;
  if (!wapi || link.phase == LinkPhase::kIdle || link.phase == LinkPhase::kUp) return -1;
  const auto end = std::find_if(link.steps.begin(), link.steps.end(), [](const LinkStep& step) {
    return step.kind == StepKind::kPortSecured || step.kind == StepKind::kFail;
  });
  if (end == link.steps.end()) return -1;
  // The attempt's end is the first port-secured or fail step. The progress is the elapsed share of
  // that span, capped at 99 until the link is up. For example, start 0, secured at 500 and now 250
  // give 50; the floor of 1 avoids division by zero.
  const std::int64_t whole = std::max<std::int64_t>(end->atMs - link.attemptStartMs, 1);
  const std::int64_t done = std::clamp<std::int64_t>(nowMs - link.attemptStartMs, 0, whole);
  return static_cast<std::int32_t>(std::min<std::int64_t>(done * 100 / whole, 99));
}

const NetworkDescription& LinkNetwork(const Simulator& sim) {
  const NetworkDescription* live = LiveNetwork(sim);
  // Falls back to the connect-time copy when the network has gone.
  return live ? *live : sim.link.network;
}

}  // namespace dz
