// Block Ack records: the capability as the driver takes it, the stored
// capability word, the session table, the add/delete request and the
// available-peer answer of the raw peer query.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "driver/records/bit_word.h"

// The capability (8 bytes), passed by value. Bytes 0 and 1 have no control
// on the page; they are carried over from the last read (32 by default).
struct BA_CAPABILITY {
  std::uint8_t Byte0;
  std::uint8_t Byte1;
  std::uint8_t MpduAggregation;  // 1 on, 2 off
  std::uint8_t MpduDensity;      // 0 to 7
  std::uint8_t AmsduEnable;      // 1 on, 0 off
  std::uint8_t AmsduSize;        // 0 = 3839 bytes, 1 = 7935 bytes
  std::uint8_t SmPowerSave;      // 0 static, 1 dynamic, 3 disabled
  std::uint8_t AutoBlockAck;     // 1 automatic, 0 manual
};

static_assert(std::is_standard_layout_v<BA_CAPABILITY> &&
              std::is_trivially_copyable_v<BA_CAPABILITY>);
static_assert(sizeof(BA_CAPABILITY) == 8);
static_assert(offsetof(BA_CAPABILITY, Byte0) == 0);
static_assert(offsetof(BA_CAPABILITY, Byte1) == 1);
static_assert(offsetof(BA_CAPABILITY, MpduAggregation) == 2);
static_assert(offsetof(BA_CAPABILITY, MpduDensity) == 3);
static_assert(offsetof(BA_CAPABILITY, AmsduEnable) == 4);
static_assert(offsetof(BA_CAPABILITY, AmsduSize) == 5);
static_assert(offsetof(BA_CAPABILITY, SmPowerSave) == 6);
static_assert(offsetof(BA_CAPABILITY, AutoBlockAck) == 7);

// The stored capability word: the same fields packed. Bits 26-31 are zero
// when written.
struct BA_CAPABILITY_WORD {
  std::uint32_t word;

  constexpr std::uint32_t Byte0() const { return bitword::Get(word, 0, 8); }
  constexpr void SetByte0(std::uint32_t v) { word = bitword::Put(word, 0, 8, v); }
  constexpr std::uint32_t Byte1() const { return bitword::Get(word, 8, 8); }
  constexpr void SetByte1(std::uint32_t v) { word = bitword::Put(word, 8, 8, v); }
  constexpr std::uint32_t AutoBlockAck() const { return bitword::Get(word, 16, 1); }
  constexpr void SetAutoBlockAck(std::uint32_t v) { word = bitword::Put(word, 16, 1, v); }
  constexpr std::uint32_t MpduAggregation() const { return bitword::Get(word, 17, 2); }
  constexpr void SetMpduAggregation(std::uint32_t v) { word = bitword::Put(word, 17, 2, v); }
  constexpr std::uint32_t MpduDensity() const { return bitword::Get(word, 19, 3); }
  constexpr void SetMpduDensity(std::uint32_t v) { word = bitword::Put(word, 19, 3, v); }
  constexpr std::uint32_t AmsduEnable() const { return bitword::Get(word, 22, 1); }
  constexpr void SetAmsduEnable(std::uint32_t v) { word = bitword::Put(word, 22, 1, v); }
  constexpr std::uint32_t AmsduSize() const { return bitword::Get(word, 23, 1); }
  constexpr void SetAmsduSize(std::uint32_t v) { word = bitword::Put(word, 23, 1, v); }
  constexpr std::uint32_t SmPowerSave() const { return bitword::Get(word, 24, 2); }
  constexpr void SetSmPowerSave(std::uint32_t v) { word = bitword::Put(word, 24, 2, v); }
};

static_assert(std::is_standard_layout_v<BA_CAPABILITY_WORD> &&
              std::is_trivially_copyable_v<BA_CAPABILITY_WORD>);
static_assert(sizeof(BA_CAPABILITY_WORD) == 4);

namespace ba_capability_word_layout {
consteval bool AccessorsMatchLayout() {
  constexpr bitword::FieldCase<BA_CAPABILITY_WORD> kFields[] = {
      {&BA_CAPABILITY_WORD::Byte0, &BA_CAPABILITY_WORD::SetByte0, 0x000000FFu},
      {&BA_CAPABILITY_WORD::Byte1, &BA_CAPABILITY_WORD::SetByte1, 0x0000FF00u},
      {&BA_CAPABILITY_WORD::AutoBlockAck, &BA_CAPABILITY_WORD::SetAutoBlockAck, 0x00010000u},
      {&BA_CAPABILITY_WORD::MpduAggregation, &BA_CAPABILITY_WORD::SetMpduAggregation,
       0x00060000u},
      {&BA_CAPABILITY_WORD::MpduDensity, &BA_CAPABILITY_WORD::SetMpduDensity, 0x00380000u},
      {&BA_CAPABILITY_WORD::AmsduEnable, &BA_CAPABILITY_WORD::SetAmsduEnable, 0x00400000u},
      {&BA_CAPABILITY_WORD::AmsduSize, &BA_CAPABILITY_WORD::SetAmsduSize, 0x00800000u},
      {&BA_CAPABILITY_WORD::SmPowerSave, &BA_CAPABILITY_WORD::SetSmPowerSave, 0x03000000u},
  };
  return bitword::FieldsMatch(kFields);
}
static_assert(AccessorsMatchLayout());

// Aggregation on, automatic set-up, density 5, A-MSDU on with size 0,
// static power save, bytes 32 and 32.
consteval std::uint32_t Packed() {
  BA_CAPABILITY_WORD w{0};
  w.SetByte0(32);
  w.SetByte1(32);
  w.SetAutoBlockAck(1);
  w.SetMpduAggregation(1);
  w.SetMpduDensity(5);
  w.SetAmsduEnable(1);
  w.SetAmsduSize(0);
  w.SetSmPowerSave(0);
  return w.word;
}
static_assert(Packed() == 0x006B2020u);
}  // namespace ba_capability_word_layout

// One session slot (48 bytes); in use when its TID bitmap is not zero.
struct BA_SESSION_ENTRY {
  std::uint8_t peerAddress[6];
  std::uint8_t tidBitmap;             // bit t set: a session exists for TID t
  std::uint8_t reserved7;
  std::uint8_t tidValue[8];           // per TID t: the value shown for it
  std::uint8_t reservedPerTid[8][4];  // per TID: not interpreted
};

static_assert(std::is_standard_layout_v<BA_SESSION_ENTRY> &&
              std::is_trivially_copyable_v<BA_SESSION_ENTRY>);
static_assert(sizeof(BA_SESSION_ENTRY) == 48);
static_assert(offsetof(BA_SESSION_ENTRY, peerAddress) == 0);
static_assert(offsetof(BA_SESSION_ENTRY, tidBitmap) == 6);
static_assert(offsetof(BA_SESSION_ENTRY, reserved7) == 7);
static_assert(offsetof(BA_SESSION_ENTRY, tidValue) == 8);
static_assert(offsetof(BA_SESSION_ENTRY, reservedPerTid) == 16);

// The session table (3,076 bytes). Slots in use need not be contiguous;
// the counts may exceed the 32 slots and readers stop at 32.
struct BA_TABLE {
  BA_SESSION_ENTRY originator[32];
  BA_SESSION_ENTRY recipient[32];
  std::uint8_t originatorCount;
  std::uint8_t recipientCount;
  std::uint8_t padding3074[2];
};

static_assert(std::is_standard_layout_v<BA_TABLE> && std::is_trivially_copyable_v<BA_TABLE>);
static_assert(sizeof(BA_TABLE) == 3076);
static_assert(offsetof(BA_TABLE, originator) == 0);
static_assert(offsetof(BA_TABLE, recipient) == 1536);
static_assert(offsetof(BA_TABLE, originatorCount) == 3072);
static_assert(offsetof(BA_TABLE, recipientCount) == 3073);
static_assert(offsetof(BA_TABLE, padding3074) == 3074);

// The request (14 bytes) that adds a session (by value to the add call) or
// deletes one (through the raw set request).
struct BA_REQUEST {
  std::uint8_t direction;       // 0 originator, 1 recipient
  std::uint8_t peerAddress[6];
  std::uint8_t tid;             // 0 to 7
  std::uint8_t windowSize;      // add: low 8 bits of the typed size; delete: reserved
  std::uint8_t reserved9;
  std::uint16_t reserved10;     // add: 0; delete: reserved
  std::uint8_t allTids;         // delete: 1 every TID of the peer; add: 0
  std::uint8_t reserved13;
};

static_assert(std::is_standard_layout_v<BA_REQUEST> && std::is_trivially_copyable_v<BA_REQUEST>);
static_assert(sizeof(BA_REQUEST) == 14);
static_assert(offsetof(BA_REQUEST, direction) == 0);
static_assert(offsetof(BA_REQUEST, peerAddress) == 1);
static_assert(offsetof(BA_REQUEST, tid) == 7);
static_assert(offsetof(BA_REQUEST, windowSize) == 8);
static_assert(offsetof(BA_REQUEST, reserved9) == 9);
static_assert(offsetof(BA_REQUEST, reserved10) == 10);
static_assert(offsetof(BA_REQUEST, allTids) == 12);
static_assert(offsetof(BA_REQUEST, reserved13) == 13);

// One entry of the available-peer answer (10 bytes).
struct BA_PEER_ENTRY {
  std::uint8_t peerAddress[6];
  std::uint8_t reserved6[4];
};

static_assert(std::is_standard_layout_v<BA_PEER_ENTRY> &&
              std::is_trivially_copyable_v<BA_PEER_ENTRY>);
static_assert(sizeof(BA_PEER_ENTRY) == 10);
static_assert(offsetof(BA_PEER_ENTRY, peerAddress) == 0);

// The available-peer answer (324 bytes): a count and room for 32 entries.
// The count is not bounded by the answer; readers stop at 32.
struct BA_PEER_LIST {
  std::uint32_t count;
  BA_PEER_ENTRY peers[32];
};

static_assert(std::is_standard_layout_v<BA_PEER_LIST> &&
              std::is_trivially_copyable_v<BA_PEER_LIST>);
static_assert(sizeof(BA_PEER_LIST) == 324);
static_assert(offsetof(BA_PEER_LIST, count) == 0);
static_assert(offsetof(BA_PEER_LIST, peers) == 4);
