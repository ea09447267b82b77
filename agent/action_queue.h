// The agent's queue of scans and connections. Pages and the agent's own
// monitors insert actions; the queue merges each new action with those
// waiting, so that at most one scan and at most one profile or WPS
// connection wait at any time, and the agent runs it in order.
//
// Each action carries a copy of its parameter record: the sender's record
// may be gone or changed by the time the queue runs.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <variant>

#include "driver/records/profile.h"
#include "driver/records/ssid.h"
#include "driver/records/wps.h"

enum ActionType : std::int32_t {
  actionTypeBssidListScan = 0,
  actionTypeProfile = 1,
  actionTypeSSID = 2,
  actionTypeBSSID = 3,
  actionTypeWPSProfile = 4,
};

using BssidBytes = std::array<std::uint8_t, 6>;

// One queued action and its parameter record (none for a scan).
struct ACTION_DATA {
  std::int32_t type = actionTypeBssidListScan;
  std::variant<std::monostate, WLANPROFILE, QN_802_11_SSID, BssidBytes, WPS_CREDENTIAL> param;

  // An action of `type` with a copy of the record at `parameter` (its size
  // follows from the type; ignored for a scan). False for an unknown type
  // or a missing record.
  static bool Make(std::int32_t type, const void* parameter, ACTION_DATA& out);

  const WLANPROFILE& Profile() const { return std::get<WLANPROFILE>(param); }
  WLANPROFILE& Profile() { return std::get<WLANPROFILE>(param); }
  const QN_802_11_SSID& Ssid() const { return std::get<QN_802_11_SSID>(param); }
  const BssidBytes& Bssid() const { return std::get<BssidBytes>(param); }
  const WPS_CREDENTIAL& WpsCredential() const { return std::get<WPS_CREDENTIAL>(param); }
};

class ActionQueue {
 public:
  // Merges `action` into the queue, walking from the newest waiting action
  // to the oldest: a waiting scan goes when the new action is a scan too;
  // when both are profile or WPS actions, the newest such waiting action
  // takes the new one's type and record in its place and every older one
  // goes. The new action is appended unless it took a place.
  void Insert(ACTION_DATA action);

  bool Empty() const { return actions_.empty(); }
  std::size_t Size() const { return actions_.size(); }
  const ACTION_DATA& At(std::size_t index) const { return actions_[index]; }
  // Takes the oldest action out of the queue.
  ACTION_DATA TakeFront();
  void Clear() { actions_.clear(); }

 private:
  std::deque<ACTION_DATA> actions_;
};
