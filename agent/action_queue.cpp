/*
 * Builds queued actions that carry their own copies of parameter records. It merges each new
 * action into the waiting ones so that scans and connections do not pile up, and TakeFront hands
 * them out oldest first.
 */
#include "agent/action_queue.h"

#include <cstring>
#include <iterator>

namespace {

template <typename Record>
Record CopyOf(const void* parameter) {
  Record record;
  // Copies sizeof(Record) bytes, so the caller's buffer must hold at least one whole record of the
  // type that Make picked.
  std::memcpy(&record, parameter, sizeof record);
  return record;
}

bool IsConnection(std::int32_t type) {
  return type == actionTypeProfile || type == actionTypeWPSProfile;
}

}  // namespace

bool ACTION_DATA::Make(std::int32_t type, const void* parameter, ACTION_DATA& out) {
  out.type = type;
  if (type == actionTypeBssidListScan) {
    out.param = std::monostate{};
    return true;
  }
  if (!parameter) return false;
  switch (type) {
    case actionTypeProfile:
      out.param = CopyOf<WLANPROFILE>(parameter);
      return true;
    case actionTypeSSID:
      out.param = CopyOf<QN_802_11_SSID>(parameter);
      return true;
    case actionTypeBSSID:
      out.param = CopyOf<BssidBytes>(parameter);
      return true;
    case actionTypeWPSProfile:
      out.param = CopyOf<WPS_CREDENTIAL>(parameter);
      return true;
    default:
      return false;
  }
}

void ActionQueue::Insert(ACTION_DATA action) {
  bool placed = false;
  // Walks backward, so the first connection met is the newest. erase returns the element after the
  // erased one, and the next --it moves to the older neighbour, so erasing mid-walk skips nothing.
  for (auto it = actions_.end(); it != actions_.begin();) {
    --it;
    if (action.type == actionTypeBssidListScan && it->type == actionTypeBssidListScan) {
      it = actions_.erase(it);
    } else if (IsConnection(action.type) && IsConnection(it->type)) {
      if (placed) {
        it = actions_.erase(it);
      } else {
        *it = action;
        placed = true;
      }
    }
  }
  if (!placed) actions_.push_back(std::move(action));
}

ACTION_DATA ActionQueue::TakeFront() {
  ACTION_DATA front = std::move(actions_.front());
  actions_.pop_front();
  return front;
}
