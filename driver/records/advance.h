// Advanced radio configuration records: the stored advanced record, the
// record that applies it to the running adapter, the 802.11n transmit
// setting word, the HT PHY record and the packed country-region word.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "driver/records/bit_word.h"
#include "driver/records/ccx.h"

// The 802.11n transmit setting (one 32-bit word, bit 0 least significant).
// Bits 21-31 are 0.
struct TRANSMIT_SETTING {
  std::uint32_t word;

  // Low four bits of the wireless mode code.
  constexpr std::uint32_t PhyMode() const { return bitword::Get(word, 0, 4); }
  constexpr void SetPhyMode(std::uint32_t v) { word = bitword::Put(word, 0, 4, v); }
  // 0 to 15 and 32 select that MCS; 33 means automatic.
  constexpr std::uint32_t MCS() const { return bitword::Get(word, 4, 7); }
  constexpr void SetMCS(std::uint32_t v) { word = bitword::Put(word, 4, 7, v); }
  // 0 = 20 MHz only, 1 = automatic (20/40 MHz).
  constexpr std::uint32_t BW() const { return bitword::Get(word, 11, 1); }
  constexpr void SetBW(std::uint32_t v) { word = bitword::Put(word, 11, 1, v); }
  // 0 = long guard interval, 1 = automatic.
  constexpr std::uint32_t ShortGI() const { return bitword::Get(word, 12, 1); }
  constexpr void SetShortGI(std::uint32_t v) { word = bitword::Put(word, 12, 1, v); }
  // 0 = none, 1 = automatic.
  constexpr std::uint32_t STBC() const { return bitword::Get(word, 13, 1); }
  constexpr void SetSTBC(std::uint32_t v) { word = bitword::Put(word, 13, 1, v); }
  constexpr std::uint32_t TRANSNO() const { return bitword::Get(word, 14, 2); }
  constexpr void SetTRANSNO(std::uint32_t v) { word = bitword::Put(word, 14, 2, v); }
  // 0 = mixed mode, 1 = greenfield.
  constexpr std::uint32_t HTMODE() const { return bitword::Get(word, 16, 1); }
  constexpr void SetHTMODE(std::uint32_t v) { word = bitword::Put(word, 16, 1, v); }
  // Extension channel: 0 = none, 1 = above, 2 = below.
  constexpr std::uint32_t EXTCHA() const { return bitword::Get(word, 17, 2); }
  constexpr void SetEXTCHA(std::uint32_t v) { word = bitword::Put(word, 17, 2, v); }
  // 2 = legacy 11b, 3 = legacy 11g, anything else = not legacy.
  constexpr std::uint32_t LEGACYMODE() const { return bitword::Get(word, 19, 2); }
  constexpr void SetLEGACYMODE(std::uint32_t v) { word = bitword::Put(word, 19, 2, v); }
};

static_assert(std::is_standard_layout_v<TRANSMIT_SETTING> &&
              std::is_trivially_copyable_v<TRANSMIT_SETTING>);
static_assert(sizeof(TRANSMIT_SETTING) == 4);

namespace transmit_setting_layout {
consteval bool AccessorsMatchLayout() {
  constexpr bitword::FieldCase<TRANSMIT_SETTING> kFields[] = {
      {&TRANSMIT_SETTING::PhyMode, &TRANSMIT_SETTING::SetPhyMode, 0x0000000Fu},
      {&TRANSMIT_SETTING::MCS, &TRANSMIT_SETTING::SetMCS, 0x000007F0u},
      {&TRANSMIT_SETTING::BW, &TRANSMIT_SETTING::SetBW, 0x00000800u},
      {&TRANSMIT_SETTING::ShortGI, &TRANSMIT_SETTING::SetShortGI, 0x00001000u},
      {&TRANSMIT_SETTING::STBC, &TRANSMIT_SETTING::SetSTBC, 0x00002000u},
      {&TRANSMIT_SETTING::TRANSNO, &TRANSMIT_SETTING::SetTRANSNO, 0x0000C000u},
      {&TRANSMIT_SETTING::HTMODE, &TRANSMIT_SETTING::SetHTMODE, 0x00010000u},
      {&TRANSMIT_SETTING::EXTCHA, &TRANSMIT_SETTING::SetEXTCHA, 0x00060000u},
      {&TRANSMIT_SETTING::LEGACYMODE, &TRANSMIT_SETTING::SetLEGACYMODE, 0x00180000u},
  };
  return bitword::FieldsMatch(kFields);
}
static_assert(AccessorsMatchLayout());
}  // namespace transmit_setting_layout

// The packed country-region word: the 2.4 GHz code in bits 0-6 and the
// 5 GHz code in bits 8-14. Readers take each code masked to seven bits, so
// bits 7 and 15 never reach a code. The profile record keeps this word as
// its plain 32-bit member nCountryRegion.
struct COUNTRY_REGION {
  std::uint32_t word;

  // 2.4 GHz country region code.
  constexpr std::uint32_t CountryRegion() const { return bitword::Get(word, 0, 7); }
  constexpr void SetCountryRegion(std::uint32_t v) { word = bitword::Put(word, 0, 7, v); }
  // 5 GHz country region code.
  constexpr std::uint32_t CountryRegionABand() const { return bitword::Get(word, 8, 7); }
  constexpr void SetCountryRegionABand(std::uint32_t v) { word = bitword::Put(word, 8, 7, v); }
};

static_assert(std::is_standard_layout_v<COUNTRY_REGION> &&
              std::is_trivially_copyable_v<COUNTRY_REGION>);
static_assert(sizeof(COUNTRY_REGION) == 4);

namespace country_region_layout {
consteval bool AccessorsMatchLayout() {
  constexpr bitword::FieldCase<COUNTRY_REGION> kFields[] = {
      {&COUNTRY_REGION::CountryRegion, &COUNTRY_REGION::SetCountryRegion, 0x0000007Fu},
      {&COUNTRY_REGION::CountryRegionABand, &COUNTRY_REGION::SetCountryRegionABand, 0x00007F00u},
  };
  return bitword::FieldsMatch(kFields);
}
static_assert(AccessorsMatchLayout());

struct Case {
  std::uint32_t word;
  std::uint32_t band24;
  std::uint32_t band5;
};
consteval bool CasesHold() {
  constexpr Case kCases[] = {
      {0x0A05u, 5, 10},
      {0x8385u, 5, 3},  // bit 7 of each byte is masked off
  };
  for (const Case& c : kCases) {
    const COUNTRY_REGION r{c.word};
    if (r.CountryRegion() != c.band24 || r.CountryRegionABand() != c.band5) return false;
  }
  return true;
}
static_assert(CasesHold());
}  // namespace country_region_layout

// The stored advanced configuration, read and written whole.
struct ADVANCE_CONFIG_DATA {
  std::int32_t BGProtection;        // 0 = automatic, 1 = on, 2 = off
  CCX2_CONTROL CCX2Control;
  std::int32_t CountryRegion;       // 2.4 GHz country region code
  std::int32_t CountryRegionABand;  // 5 GHz country region code
  std::int32_t ShowAuthStatus;      // 1 = show the authentication status dialog
  TRANSMIT_SETTING TransmitSetting;
  std::int32_t TransRate;           // transmit-rate index; 0 = automatic
  std::int32_t TXBurst;             // 1 = TX burst on
  std::int32_t WirelessMode;        // wireless mode code
  std::int32_t EnableTcpWindowSize; // 1 = TCP window size option on
};

static_assert(std::is_standard_layout_v<ADVANCE_CONFIG_DATA> &&
              std::is_trivially_copyable_v<ADVANCE_CONFIG_DATA>);
static_assert(sizeof(ADVANCE_CONFIG_DATA) == 40);
static_assert(offsetof(ADVANCE_CONFIG_DATA, BGProtection) == 0);
static_assert(offsetof(ADVANCE_CONFIG_DATA, CCX2Control) == 4);
static_assert(offsetof(ADVANCE_CONFIG_DATA, CountryRegion) == 8);
static_assert(offsetof(ADVANCE_CONFIG_DATA, CountryRegionABand) == 12);
static_assert(offsetof(ADVANCE_CONFIG_DATA, ShowAuthStatus) == 16);
static_assert(offsetof(ADVANCE_CONFIG_DATA, TransmitSetting) == 20);
static_assert(offsetof(ADVANCE_CONFIG_DATA, TransRate) == 24);
static_assert(offsetof(ADVANCE_CONFIG_DATA, TXBurst) == 28);
static_assert(offsetof(ADVANCE_CONFIG_DATA, WirelessMode) == 32);
static_assert(offsetof(ADVANCE_CONFIG_DATA, EnableTcpWindowSize) == 36);

// The HT PHY record: nested in the applied record, and sent on its own with
// the raw set request.
struct HT_PHY_MODE {
  std::int32_t PhyMode;   // wireless mode code
  std::uint8_t TRANSNO;
  std::uint8_t HTMODE;    // combined HT mode: 0 mixed, 1 greenfield, 2 11b, 3 11g
  std::uint8_t EXTCHA;
  std::uint8_t MCS;       // 33 = automatic
  std::uint8_t BW;
  std::uint8_t STBC;
  std::uint8_t ShortGI;
  std::uint8_t reserved11;  // 0
};

static_assert(std::is_standard_layout_v<HT_PHY_MODE> &&
              std::is_trivially_copyable_v<HT_PHY_MODE>);
static_assert(sizeof(HT_PHY_MODE) == 12);
static_assert(offsetof(HT_PHY_MODE, PhyMode) == 0);
static_assert(offsetof(HT_PHY_MODE, TRANSNO) == 4);
static_assert(offsetof(HT_PHY_MODE, HTMODE) == 5);
static_assert(offsetof(HT_PHY_MODE, EXTCHA) == 6);
static_assert(offsetof(HT_PHY_MODE, MCS) == 7);
static_assert(offsetof(HT_PHY_MODE, BW) == 8);
static_assert(offsetof(HT_PHY_MODE, STBC) == 9);
static_assert(offsetof(HT_PHY_MODE, ShortGI) == 10);
static_assert(offsetof(HT_PHY_MODE, reserved11) == 11);

// The record that applies the advanced settings to the running adapter,
// passed by value.
struct ADVANCE_OID {
  HT_PHY_MODE phyMode;
  std::int32_t nBGProtection;
  std::int32_t bTXBurst;
  std::int32_t CountryRegIndex11BG;  // 2.4 GHz country region code
  std::int32_t CountryRegIndex11A;   // 5 GHz country region code
  std::int32_t QNphyMode;            // wireless mode code, as phyMode.PhyMode
  std::int32_t nTXRate;              // transmit-rate index
};

static_assert(std::is_standard_layout_v<ADVANCE_OID> &&
              std::is_trivially_copyable_v<ADVANCE_OID>);
static_assert(sizeof(ADVANCE_OID) == 36);
static_assert(offsetof(ADVANCE_OID, phyMode) == 0);
static_assert(offsetof(ADVANCE_OID, nBGProtection) == 12);
static_assert(offsetof(ADVANCE_OID, bTXBurst) == 16);
static_assert(offsetof(ADVANCE_OID, CountryRegIndex11BG) == 20);
static_assert(offsetof(ADVANCE_OID, CountryRegIndex11A) == 24);
static_assert(offsetof(ADVANCE_OID, QNphyMode) == 28);
static_assert(offsetof(ADVANCE_OID, nTXRate) == 32);
