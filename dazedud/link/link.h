// The adapter's connection: an attempt with the current settings runs as a
// schedule of steps on the library's clock (search, association, key
// exchange or 802.1X, address), each step telling the agent through its
// callback (events.h). Every entry point catches the schedule up to the
// present before it answers, and the event thread runs it when nobody
// asks, so the status record and the callbacks agree on what happened
// when.
//
// Callbacks of a connection, in order (codes of the agent's intake):
//
//   open, static WEP          5 START, 6 LINK_UP, 29 MEDIA_CONNECT
//     wrong WEP key (open)    ... 29, then 31 ICV_ERROR (private message bit 0)
//     shared key refused      5, 4 LINK_DOWN                     (extraInfo 5)
//   WPA/WPA2/WAPI personal    5, 6, 29, 32 PORT_SECURED after the key handshake
//     wrong key               5, 6, 29, 4, 30 MEDIA_DISCONNECT   (extraInfo 5)
//   802.1X (WPA, WPA2, CCKM,  5, 6, 7 AUTHENTICATING, 14 AUTHENTICATED, 29, 32
//   dynamic WEP)
//     password expired        ... 7, 20 CHANGE_PASSWORD_REQUEST, 3 CHANGE_PASSWORD_SUCCESS, 14 ...
//     EAP-FAST with a PAC     ... 7, 23 FAST_LOAD_PAC, 14 ...
//     EAP-FAST provisioning   ... 7, 23, 21 FAST_PAC_AID_INFO, 15 FAST_PROVISIONING_SUCCESS,
//                             2 FAST_SAVE_PAC, 14 ...
//     PAC not known           ... 23, 22 INVALID_PAC_OPAQUE, then provisioning or 16
//     identity rejected       5, 6, 7, 16 CLIENT_IDENTITY_REJECTED, 4   (extraInfo 4)
//     server silent           5, 6, 7, 17 AUTH_TIMEOUT, 4               (extraInfo 4)
//   no such network, or the   5, 4                               (extraInfo 6)
//   network refuses the
//   security
//   link lost, dropped        4, 30
//
// 30 follows 4 only when 29 came before it. The link counts as connected
// (status 3) from 29 on; until the key handshake ends the encryption code
// reads "key absent" (2, 5 or 7). Nothing is told while the library's
// supplicant does not hold the adapter (QEWL_Release); WPA and 802.1X
// authentications then stall and end in a time-out (extraInfo 8 or 4),
// open and WEP links come up as usual. The library does not reconnect by
// itself after a failure or a lost link.
//
// Every function runs under the simulator's lock.
#pragma once

#include <cstdint>

#include "dazedud/core/simulator.h"

namespace dz {

// The connection state of a restarted simulation: no link, default
// settings (open, no encryption, infrastructure), counters at zero.
void ResetLink(Simulator& sim);

// Starts an attempt with `settings` (which become the current settings);
// an attempt or link in progress ends first, without a word to the agent.
void StartConnection(Simulator& sim, const WLANPROFILE& settings, std::int64_t nowMs);

// Ends the link or attempt in progress: status disconnected with
// `extraInfo`; with `tell`, the agent hears 4 (and 30 after 29). False
// when there was none.
bool DropLink(Simulator& sim, std::int64_t nowMs, std::uint32_t extraInfo, bool tell);

// Stops the supplicant's authentication: an attempt still authenticating
// ends (silently); a link that is up stays.
void StopAuthentication(Simulator& sim, std::int64_t nowMs);

// The supplicant let go of the adapter: an authentication in progress
// stalls and times out.
void SupplicantReleased(Simulator& sim, std::int64_t nowMs);

// New static WEP keys for the link (QEWL_SetWEPKey): frames decrypt, or
// stop decrypting, from now on.
void ApplyWepKeys(Simulator& sim, const WLANPROFILE& keys, std::int64_t nowMs);

// Credentials for the running 802.1X authentication (an empty identity
// keeps the current one).
void SetCredentials(Simulator& sim, const std::string& identity, const std::string& password);

// Runs the steps due by `nowMs`; the time of the next one, or -1.
void CatchUpLink(Simulator& sim, std::int64_t nowMs);
std::int64_t NextStepMs(const Simulator& sim);

// The agent's answer to a callback (a new password for 20, a PAC path for
// 23); other events need none.
void AnswerCallback(Simulator& sim, const CallbackEvent& event, const char* reply,
                    std::int64_t nowMs);

// A network changed or went away (control calls): the link with it may
// be lost.
void NetworkChanged(Simulator& sim, const MacAddress& bssid, std::int64_t nowMs);

// WEP decryption errors on a WEP link (callback 31, private message
// bit 0). False without one.
bool RaiseIcvErrors(Simulator& sim);

// The link carries data: associated and the port open.
bool LinkUp(const Simulator& sim);
// Associated (perhaps still authenticating).
bool Associated(const Simulator& sim);

// The link's counters now, since the last reset.
LinkCounters CurrentCounters(const Simulator& sim, std::int64_t nowMs);
void ResetCounters(Simulator& sim, std::int64_t nowMs);

// The address goes and comes back from the DHCP server. False without a
// link.
bool RenewAddress(Simulator& sim, std::int64_t nowMs);

// A WAPI attempt runs (not yet secured, not yet failed): how far it has
// come, 0-99 percent of the time to its end; -1 when none runs.
std::int32_t WapiProgress(const Simulator& sim, std::int64_t nowMs);

// The network of the link as it is in the air now (the scenario's, as the
// control calls changed it), or the one of the attempt when it is gone.
const NetworkDescription& LinkNetwork(const Simulator& sim);

// The EAP-FAST authority of the simulated authentication servers.
inline constexpr const char* kPacAuthorityId = "Qentra-AAA-01";

}  // namespace dz
