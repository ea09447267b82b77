/*
 * Tests ActionQueue's merging rules through a short text notation. ActionOf turns a letter and a
 * number into an ACTION_DATA record, storing the number in one field of its payload. TextOf reads
 * that field back, so Contents gives the queue's order as strings that can be compared with each
 * expected list. A second test checks that the queue holds its own copy of a record and that Make
 * rejects a null payload or an unknown type.
 */
#include "agent/action_queue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An action written as a letter and a tag: "S" scan, "P<n>" profile, "W<n>"
// WPS credential, "I<n>" SSID, "B<n>" BSSID. The tag goes into the record.
ACTION_DATA ActionOf(const std::string& text) {
  ACTION_DATA action;
  // A bare letter gets tag 0, and "P12" gives 12; std::stoi throws on a tail that is not a number.
  const int tag = text.size() > 1 ? std::stoi(text.substr(1)) : 0;
  switch (text[0]) {
    case 'S':
      ACTION_DATA::Make(actionTypeBssidListScan, nullptr, action);
      break;
    case 'P': {
      WLANPROFILE profile{};
      profile.nProfileID = tag;
      ACTION_DATA::Make(actionTypeProfile, &profile, action);
      break;
    }
    case 'W': {
      WPS_CREDENTIAL credential{};
      credential.keyIndex = static_cast<std::uint32_t>(tag);
      ACTION_DATA::Make(actionTypeWPSProfile, &credential, action);
      break;
    }
    case 'I': {
      QN_802_11_SSID ssid{};
      ssid.SsidLength = static_cast<std::uint32_t>(tag);
      ACTION_DATA::Make(actionTypeSSID, &ssid, action);
      break;
    }
    default: {
      BssidBytes bssid{static_cast<std::uint8_t>(tag)};
      ACTION_DATA::Make(actionTypeBSSID, bssid.data(), action);
      break;
    }
  }
  return action;
}

std::string TextOf(const ACTION_DATA& action) {
  switch (action.type) {
    case actionTypeBssidListScan:
      return "S";
    case actionTypeProfile:
      return "P" + std::to_string(action.Profile().nProfileID);
    case actionTypeWPSProfile:
      return "W" + std::to_string(action.WpsCredential().keyIndex);
    case actionTypeSSID:
      return "I" + std::to_string(action.Ssid().SsidLength);
    default:
      return "B" + std::to_string(action.Bssid()[0]);
  }
}

std::vector<std::string> Contents(const ActionQueue& queue) {
  std::vector<std::string> texts;
  // Reads by index up to Size, so the strings follow the queue's stored order.
  for (std::size_t i = 0; i < queue.Size(); ++i) texts.push_back(TextOf(queue.At(i)));
  return texts;
}

struct MergeCase {
  std::vector<std::string> waiting;
  std::string inserted;
  std::vector<std::string> after;
};

TEST(ActionQueueTest, MergesANewActionWithThoseWaiting) {
  const MergeCase cases[] = {
      // A new connection takes the waiting connection's place and type.
      {{"P1"}, "P2", {"P2"}},
      {{"W1"}, "P2", {"P2"}},
      {{"P1"}, "W2", {"W2"}},
      {{"P1", "S"}, "P3", {"P3", "S"}},
      {{"I4", "W2", "B5"}, "P3", {"I4", "P3", "B5"}},
      // A new scan moves to the end.
      {{"P1", "S"}, "S", {"P1", "S"}},
      {{"S", "P1"}, "S", {"P1", "S"}},
      // SSID and BSSID actions are appended every time.
      {{"I1", "B2"}, "I1", {"I1", "B2", "I1"}},
      {{"S"}, "B7", {"S", "B7"}},
      {{}, "S", {"S"}},
  };
  for (const MergeCase& each : cases) {
    ActionQueue queue;
    // The waiting actions also go through Insert, so the starting queue has already been merged by
    // the same rules.
    for (const std::string& text : each.waiting) queue.Insert(ActionOf(text));
    queue.Insert(ActionOf(each.inserted));
    EXPECT_EQ(Contents(queue), each.after) << "inserting " << each.inserted;
  }
}

TEST(ActionQueueTest, KeepsItsOwnCopyOfEveryRecord) {
  WLANPROFILE profile{};
  profile.nProfileID = 7;
  ACTION_DATA action;
  ASSERT_TRUE(ACTION_DATA::Make(actionTypeProfile, &profile, action));
  ActionQueue queue;
  queue.Insert(action);
  // The sender changes its record after queuing it.
  profile.nProfileID = 8;
  EXPECT_EQ(queue.At(0).Profile().nProfileID, 7);

  ACTION_DATA missing;
  // Make reports failure through its return value, both for a missing payload and for type 9,
  // which no case of ActionOf produces.
  EXPECT_FALSE(ACTION_DATA::Make(actionTypeSSID, nullptr, missing));
  EXPECT_FALSE(ACTION_DATA::Make(9, &profile, missing));
}

}  // namespace
