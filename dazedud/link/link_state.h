// What the simulated adapter keeps about its connection: the settings it
// connects with, the attempt or link in progress with its schedule of
// steps, the traffic counters, the callbacks waiting for the agent, and
// the hosted network. Part of the Simulator, under its lock; link.h works
// on it.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "dazedud/core/library_thread.h"
#include "dazedud/link/supplicant.h"
#include "dazedud/world/network_description.h"
#include "driver/api_types.h"

namespace dz {

// How far a connection has come.
enum class LinkPhase {
  kIdle,         // no network: never connected, failed or dropped
  kSearching,    // looking for the network and associating with it
  kAssociated,   // associated; 802.1X or the key handshake still running
  kUp,           // the port is open: data flows
};

// One thing that happens to the connection at a time of the library's
// clock. Steps run in time order; each may report a callback code.
enum class StepKind {
  kStart,           // 5 START
  kAssociate,       // association done: 6 LINK_UP
  kMediaConnect,    // 29 MEDIA_CONNECT; the link counts as connected
  kAuthenticate,    // 7 AUTHENTICATING: the EAP exchange begins
  kEapResult,       // the server's answer to the credentials
  kPortSecured,     // key handshake done: 32 PORT_SECURED
  kAddress,         // the DHCP server (or autoconfiguration) gives an address
  kIcvErrors,       // frames fail to decrypt: 31 ICV_ERROR
  kFail,            // the attempt ends without a link (extraInfo given)
  kSignalCheck,     // a look at the network's signal (lost below -95 dBm)
};

struct LinkStep {
  std::int64_t atMs = 0;
  StepKind kind = StepKind::kStart;
  std::uint32_t extraInfo = 0;  // for kFail
};

// Counters of a link, all free-running.
struct LinkCounters {
  std::uint64_t txBytes = 0, rxBytes = 0;
  std::uint64_t txFrames = 0, rxFrames = 0, multicastTx = 0, multicastRx = 0;
  std::uint64_t failed = 0, retried = 0, multipleRetried = 0, ackFailed = 0;
  std::uint64_t rtsOk = 0, rtsFailed = 0, duplicates = 0, fcsErrors = 0;
  std::uint64_t icvErrors = 0, decrypted = 0;

  LinkCounters& operator+=(const LinkCounters& other);
  LinkCounters& operator-=(const LinkCounters& other);
};

// A callback for the agent, waiting for the event thread.
struct CallbackEvent {
  std::uint32_t code = 0;
  std::vector<std::uint8_t> data;
  std::uint64_t attempt = 0;  // the attempt it belongs to (for replies)
};

// A PAC the library keeps for EAP-FAST, under the path it was saved as.
struct PacFile {
  std::string path;
  std::string identity;
  std::string authorityId;
  PAC_RECORD record{};
};

struct LinkState {
  // The settings the adapter connects with: the last profile, changed by
  // the set-SSID, set-BSSID and connect calls.
  WLANPROFILE settings{};
  // Attempts are numbered; a reply or step of an older one is ignored.
  std::uint64_t attempt = 0;
  std::int64_t attemptStartMs = 0;
  LinkPhase phase = LinkPhase::kIdle;
  NetworkDescription network;       // the network of the attempt or link
  // An ad hoc network the adapter started itself (no other station).
  bool ownNetwork = false;
  Admission admission;       // how the network takes the settings
  std::uint32_t extraInfo = 1;  // last link event code (status record)
  std::uint32_t authMode = 0;   // reported authentication and encryption codes
  std::uint32_t encrypt = 1;
  bool mediaConnected = false;
  bool secured = false;
  bool eapSucceeded = false;
  // The key is wrong but the association holds (open-system WEP).
  bool wrongKey = false;
  // 802.1X: the credentials of the running authentication, the callback
  // whose answer it waits for (20 or 23), and EAP-FAST provisioning.
  std::string identity;
  std::string password;
  std::uint32_t awaitingReply = 0;
  bool provisioning = false;
  std::deque<LinkStep> steps;  // in time order
  std::int64_t trafficSinceMs = 0;  // data flows since (port open)
  bool hasAddress = false;
  std::uint8_t address[4] = {};
  // The connection mode the status record reports (handed back to
  // QEWL_WlanConnect): 0 for a profile's connection, else what that call
  // was given.
  std::uint32_t connectMode = 0;
  // Bit 0: WEP decryption (ICV) errors were seen on this link.
  std::uint32_t privateMessage = 0;
  // Counters of the links before this one, and what a reset subtracts.
  LinkCounters earlier;
  LinkCounters resetAt;
  std::vector<PacFile> pacs;
};

// The library's event thread and the callbacks it is to deliver.
struct EventState {
  std::shared_ptr<LibraryThread> current;
  // Threads started and not yet joined.
  LibraryThreads threads;
  std::deque<CallbackEvent> outbox;
};

struct HostedNetworkState {
  bool running = false;
  bool sharing = false;  // connection sharing started
  std::int64_t startedAtMs = 0;
  EXTAP_CONFIG config{};
};

}  // namespace dz
