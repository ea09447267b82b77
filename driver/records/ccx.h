// CCX records: the CCX control word, the call-admission command record and
// the adapter's network configuration record read for the diagnostic test.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "driver/records/bit_word.h"

// The CCX control word (bit 0 least significant). It is a member of the
// stored advanced record and of the profile record, and a value of its own
// that the CCX read, set and registry calls carry. Writers start from the
// word as read and change only their own fields; bits 29-31 are not used
// and keep the value they were read with.
struct CCX2_CONTROL {
  std::uint32_t word;

  constexpr std::uint32_t Enable() const { return bitword::Get(word, 0, 1); }
  constexpr void SetEnable(std::uint32_t v) { word = bitword::Put(word, 0, 1, v); }
  constexpr std::uint32_t CCKMEnable() const { return bitword::Get(word, 1, 1); }
  constexpr void SetCCKMEnable(std::uint32_t v) { word = bitword::Put(word, 1, 1, v); }
  constexpr std::uint32_t RMEnable() const { return bitword::Get(word, 2, 1); }
  constexpr void SetRMEnable(std::uint32_t v) { word = bitword::Put(word, 2, 1, v); }
  constexpr std::uint32_t DCRMEnable() const { return bitword::Get(word, 3, 1); }
  constexpr void SetDCRMEnable(std::uint32_t v) { word = bitword::Put(word, 3, 1, v); }
  constexpr std::uint32_t CACEnable() const { return bitword::Get(word, 4, 1); }
  constexpr void SetCACEnable(std::uint32_t v) { word = bitword::Put(word, 4, 1, v); }
  constexpr std::uint32_t FastRoamEnable() const { return bitword::Get(word, 5, 1); }
  constexpr void SetFastRoamEnable(std::uint32_t v) { word = bitword::Put(word, 5, 1, v); }
  constexpr std::uint32_t NetworkEAP() const { return bitword::Get(word, 6, 1); }
  constexpr void SetNetworkEAP(std::uint32_t v) { word = bitword::Put(word, 6, 1, v); }
  constexpr std::uint32_t RotateProfile() const { return bitword::Get(word, 7, 1); }
  constexpr void SetRotateProfile(std::uint32_t v) { word = bitword::Put(word, 7, 1, v); }
  // Fast-roaming threshold as a positive magnitude: minus this many dBm.
  constexpr std::uint32_t dBmToRoam() const { return bitword::Get(word, 8, 8); }
  constexpr void SetdBmToRoam(std::uint32_t v) { word = bitword::Put(word, 8, 8, v); }
  // 10-bit time limit, 0 to 1023.
  constexpr std::uint32_t TuLimit() const { return bitword::Get(word, 16, 10); }
  constexpr void SetTuLimit(std::uint32_t v) { word = bitword::Put(word, 16, 10, v); }
  constexpr std::uint32_t MFP() const { return bitword::Get(word, 26, 1); }
  constexpr void SetMFP(std::uint32_t v) { word = bitword::Put(word, 26, 1, v); }
  constexpr std::uint32_t RFRoamEnable() const { return bitword::Get(word, 27, 1); }
  constexpr void SetRFRoamEnable(std::uint32_t v) { word = bitword::Put(word, 27, 1, v); }
  constexpr std::uint32_t VoiceRate() const { return bitword::Get(word, 28, 1); }
  constexpr void SetVoiceRate(std::uint32_t v) { word = bitword::Put(word, 28, 1, v); }
};

static_assert(std::is_standard_layout_v<CCX2_CONTROL> &&
              std::is_trivially_copyable_v<CCX2_CONTROL>);
static_assert(sizeof(CCX2_CONTROL) == 4);

namespace ccx2_control_layout {
consteval bool AccessorsMatchLayout() {
  constexpr bitword::FieldCase<CCX2_CONTROL> kFields[] = {
      {&CCX2_CONTROL::Enable, &CCX2_CONTROL::SetEnable, 0x00000001u},
      {&CCX2_CONTROL::CCKMEnable, &CCX2_CONTROL::SetCCKMEnable, 0x00000002u},
      {&CCX2_CONTROL::RMEnable, &CCX2_CONTROL::SetRMEnable, 0x00000004u},
      {&CCX2_CONTROL::DCRMEnable, &CCX2_CONTROL::SetDCRMEnable, 0x00000008u},
      {&CCX2_CONTROL::CACEnable, &CCX2_CONTROL::SetCACEnable, 0x00000010u},
      {&CCX2_CONTROL::FastRoamEnable, &CCX2_CONTROL::SetFastRoamEnable, 0x00000020u},
      {&CCX2_CONTROL::NetworkEAP, &CCX2_CONTROL::SetNetworkEAP, 0x00000040u},
      {&CCX2_CONTROL::RotateProfile, &CCX2_CONTROL::SetRotateProfile, 0x00000080u},
      {&CCX2_CONTROL::dBmToRoam, &CCX2_CONTROL::SetdBmToRoam, 0x0000FF00u},
      {&CCX2_CONTROL::TuLimit, &CCX2_CONTROL::SetTuLimit, 0x03FF0000u},
      {&CCX2_CONTROL::MFP, &CCX2_CONTROL::SetMFP, 0x04000000u},
      {&CCX2_CONTROL::RFRoamEnable, &CCX2_CONTROL::SetRFRoamEnable, 0x08000000u},
      {&CCX2_CONTROL::VoiceRate, &CCX2_CONTROL::SetVoiceRate, 0x10000000u},
  };
  return bitword::FieldsMatch(kFields);
}
static_assert(AccessorsMatchLayout());

// Writing the fast-roaming fields into a word read with bits 29-31 set
// keeps those bits; the two constants are the words the layout gives.
consteval std::uint32_t FastRoamWritten(std::uint32_t read, std::uint32_t on,
                                        std::uint32_t magnitude) {
  CCX2_CONTROL c{read};
  c.SetFastRoamEnable(on);
  c.SetdBmToRoam(magnitude);
  return c.word;
}
static_assert(FastRoamWritten(0xE0000000u, 1, 65) == 0xE0004120u);
static_assert(FastRoamWritten(0xE4000021u, 0, 70) == 0xE4004601u);
}  // namespace ccx2_control_layout

// Call-admission command record, passed by value; zero except for its first
// two 16-bit values.
struct ACM_COMMAND {
  std::uint16_t command;  // 1 = ADDTS (directly send TS), 2 = DELTS, 3 = RESET
  std::uint16_t value;    // always 1 from this program
  std::uint8_t reserved4[152];
};

static_assert(std::is_standard_layout_v<ACM_COMMAND> &&
              std::is_trivially_copyable_v<ACM_COMMAND>);
static_assert(sizeof(ACM_COMMAND) == 156);
static_assert(offsetof(ACM_COMMAND, command) == 0);
static_assert(offsetof(ACM_COMMAND, value) == 2);

// The adapter's network configuration (32 bytes) as the diagnostic test
// reads it; only the IPv4 address and the default gateway are read.
struct NET_CONFIG {
  std::uint8_t reserved0[4];
  std::uint8_t ipAddress[4];  // one byte per dotted part, in order
  std::uint8_t reserved8[4];
  std::uint8_t gateway[4];    // one byte per dotted part, in order
  std::uint8_t reserved16[16];
};

static_assert(std::is_standard_layout_v<NET_CONFIG> &&
              std::is_trivially_copyable_v<NET_CONFIG>);
static_assert(sizeof(NET_CONFIG) == 32);
static_assert(offsetof(NET_CONFIG, ipAddress) == 4);
static_assert(offsetof(NET_CONFIG, gateway) == 12);
