// The connection status record (544 bytes) with its query selector and
// statistics block, the transmit-rate word it carries, and the
// access-point address record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "driver/records/bit_word.h"

// The transmit setting of the last transmitted frame (16 bits, bit 0 least
// significant). The raw transmit-setting query answers in the same layout
// in the low 16 bits of its 32-bit value. Bits 11-13 are not used.
struct LAST_TX_RATE {
  std::uint16_t word;

  constexpr std::uint32_t MCS() const { return bitword::Get(word, 0, 7); }
  constexpr void SetMCS(std::uint32_t v) { Put(0, 7, v); }
  // 1 = 40 MHz, 0 = 20 MHz.
  constexpr std::uint32_t BW() const { return bitword::Get(word, 7, 1); }
  constexpr void SetBW(std::uint32_t v) { Put(7, 1, v); }
  // 1 = short guard interval.
  constexpr std::uint32_t ShortGI() const { return bitword::Get(word, 8, 1); }
  constexpr void SetShortGI(std::uint32_t v) { Put(8, 1, v); }
  // Non-zero = STBC used.
  constexpr std::uint32_t STBC() const { return bitword::Get(word, 9, 2); }
  constexpr void SetSTBC(std::uint32_t v) { Put(9, 2, v); }
  // 0 CCK, 1 OFDM, 2 HT mixed mode, 3 HT greenfield; 0 and 1 are legacy.
  constexpr std::uint32_t MODE() const { return bitword::Get(word, 14, 2); }
  constexpr void SetMODE(std::uint32_t v) { Put(14, 2, v); }

 private:
  constexpr void Put(unsigned shift, unsigned width, std::uint32_t v) {
    word = static_cast<std::uint16_t>(bitword::Put(word, shift, width, v));
  }
};

static_assert(std::is_standard_layout_v<LAST_TX_RATE> &&
              std::is_trivially_copyable_v<LAST_TX_RATE>);
static_assert(sizeof(LAST_TX_RATE) == 2 && alignof(LAST_TX_RATE) == 2);

namespace last_tx_rate_layout {
consteval bool AccessorsMatchLayout() {
  constexpr bitword::FieldCase<LAST_TX_RATE> kFields[] = {
      {&LAST_TX_RATE::MCS, &LAST_TX_RATE::SetMCS, 0x007Fu},
      {&LAST_TX_RATE::BW, &LAST_TX_RATE::SetBW, 0x0080u},
      {&LAST_TX_RATE::ShortGI, &LAST_TX_RATE::SetShortGI, 0x0100u},
      {&LAST_TX_RATE::STBC, &LAST_TX_RATE::SetSTBC, 0x0600u},
      {&LAST_TX_RATE::MODE, &LAST_TX_RATE::SetMODE, 0xC000u},
  };
  return bitword::FieldsMatch(kFields);
}
static_assert(AccessorsMatchLayout());
}  // namespace last_tx_rate_layout

// Which groups of the status record the library fills: five flags, set to
// 1 by the caller (flags[0] is the first). Passed by value.
struct WLAN_STATUS_SELECTOR {
  std::uint32_t flags[5];
};

static_assert(std::is_standard_layout_v<WLAN_STATUS_SELECTOR> &&
              std::is_trivially_copyable_v<WLAN_STATUS_SELECTOR>);
static_assert(sizeof(WLAN_STATUS_SELECTOR) == 20);

// The 802.11 statistics block (200 bytes): a length, padding, then 24
// 64-bit counters in the order of the system's 802.11 statistics.
struct STATISTICS_BLOCK {
  std::uint32_t Length;
  std::uint8_t padding4[4];
  std::uint64_t TransmittedFragmentCount;
  std::uint64_t MulticastTransmittedFrameCount;
  std::uint64_t FailedCount;          // no ACK after all retries
  std::uint64_t RetryCount;
  std::uint64_t MultipleRetryCount;
  std::uint64_t RTSSuccessCount;      // RTS answered by CTS
  std::uint64_t RTSFailureCount;      // RTS not answered
  std::uint64_t ACKFailureCount;
  std::uint64_t FrameDuplicateCount;
  std::uint64_t ReceivedFragmentCount;
  std::uint64_t MulticastReceivedFrameCount;
  std::uint64_t FCSErrorCount;        // frames received with a CRC error
  std::uint64_t TKIPLocalMICFailures;
  std::uint64_t TKIPICVErrorCount;
  std::uint64_t TKIPCounterMeasuresInvoked;
  std::uint64_t TKIPReplays;
  std::uint64_t CCMPFormatErrors;
  std::uint64_t CCMPReplays;
  std::uint64_t CCMPDecryptErrors;
  std::uint64_t FourWayHandshakeFailures;
  std::uint64_t WEPUndecryptableCount;
  std::uint64_t WEPICVErrorCount;
  std::uint64_t DecryptSuccessCount;
  std::uint64_t DecryptFailureCount;
};

static_assert(std::is_standard_layout_v<STATISTICS_BLOCK> &&
              std::is_trivially_copyable_v<STATISTICS_BLOCK>);
static_assert(sizeof(STATISTICS_BLOCK) == 200);
static_assert(offsetof(STATISTICS_BLOCK, Length) == 0);
static_assert(offsetof(STATISTICS_BLOCK, TransmittedFragmentCount) == 8);
static_assert(offsetof(STATISTICS_BLOCK, FailedCount) == 24);
static_assert(offsetof(STATISTICS_BLOCK, RetryCount) == 32);
static_assert(offsetof(STATISTICS_BLOCK, RTSSuccessCount) == 48);
static_assert(offsetof(STATISTICS_BLOCK, RTSFailureCount) == 56);
static_assert(offsetof(STATISTICS_BLOCK, FrameDuplicateCount) == 72);
static_assert(offsetof(STATISTICS_BLOCK, FCSErrorCount) == 96);

// The connection status record; a failed query leaves it zeroed, which
// reads as status 0 (no link information).
struct WLAN_STATUS {
  std::uint32_t status;        // 3 connected, 2 disconnected, 0 no information
  std::uint32_t extraInfo;     // last link event code, 0 to 10
  std::uint32_t ssidLength;    // 0 to 32
  std::uint8_t ssid[32];       // not necessarily NUL-terminated
  std::uint8_t bssid[6];       // all zero when not associated
  std::uint8_t reserved50[2];
  std::uint32_t networkType;   // 0 ad hoc, 1 infrastructure, 2 automatic
  std::int32_t rssi0;          // dBm; -200 = no value
  std::uint32_t signal0;       // percent
  std::uint32_t rssi1Valid;
  std::int32_t rssi1;
  std::uint32_t signal1;
  std::uint32_t rssi2Valid;
  std::int32_t rssi2;
  std::uint32_t signal2;
  std::int32_t snr0;           // 0 or 44 = no value
  std::int32_t snr1;           // 0 or 44 = no value
  std::uint8_t reserved96[20];
  std::uint32_t frequency;     // kHz; 0 = not reported
  std::uint8_t reserved120[16];
  std::uint32_t authMode;
  std::uint32_t encrypt;
  std::uint32_t txRate500k;    // units of 500 kbit/s
  std::uint32_t linkQuality;   // percent
  std::uint32_t txBytes;       // free-running, wraps at 2^32
  std::uint32_t rxBytes;       // free-running, wraps at 2^32
  std::int32_t centralChannel;
  std::uint8_t reserved164[4];
  double txLinkSpeed;          // Mbit/s
  double rxLinkSpeed;          // Mbit/s
  std::uint8_t reserved184[16];
  std::uint32_t txPower;       // percent of maximum
  LAST_TX_RATE lastTxRate;
  std::uint8_t reserved206[2];
  STATISTICS_BLOCK statistics;
  std::uint64_t rxFramesOk64;  // filled on newer systems
  std::uint32_t rxFramesOk;    // filled on older systems
  std::uint32_t rxNoResources;
  std::uint8_t reserved424[4];
  std::uint8_t ipAddress[4];   // one byte per dotted part, in order
  std::uint8_t ipMask[4];
  std::uint8_t gateway[4];
  std::uint8_t reserved440[16];
  std::uint32_t ConnectMode;   // handed back unchanged when reconnecting
  char profileName[84];        // NUL-terminated
};

static_assert(std::is_standard_layout_v<WLAN_STATUS> &&
              std::is_trivially_copyable_v<WLAN_STATUS>);
static_assert(sizeof(double) == 8);
static_assert(sizeof(WLAN_STATUS) == 544);
static_assert(offsetof(WLAN_STATUS, status) == 0);
static_assert(offsetof(WLAN_STATUS, extraInfo) == 4);
static_assert(offsetof(WLAN_STATUS, ssidLength) == 8);
static_assert(offsetof(WLAN_STATUS, ssid) == 12);
static_assert(offsetof(WLAN_STATUS, bssid) == 44);
static_assert(offsetof(WLAN_STATUS, reserved50) == 50);
static_assert(offsetof(WLAN_STATUS, networkType) == 52);
static_assert(offsetof(WLAN_STATUS, rssi0) == 56);
static_assert(offsetof(WLAN_STATUS, signal0) == 60);
static_assert(offsetof(WLAN_STATUS, rssi1Valid) == 64);
static_assert(offsetof(WLAN_STATUS, rssi1) == 68);
static_assert(offsetof(WLAN_STATUS, signal1) == 72);
static_assert(offsetof(WLAN_STATUS, rssi2Valid) == 76);
static_assert(offsetof(WLAN_STATUS, rssi2) == 80);
static_assert(offsetof(WLAN_STATUS, signal2) == 84);
static_assert(offsetof(WLAN_STATUS, snr0) == 88);
static_assert(offsetof(WLAN_STATUS, snr1) == 92);
static_assert(offsetof(WLAN_STATUS, reserved96) == 96);
static_assert(offsetof(WLAN_STATUS, frequency) == 116);
static_assert(offsetof(WLAN_STATUS, reserved120) == 120);
static_assert(offsetof(WLAN_STATUS, authMode) == 136);
static_assert(offsetof(WLAN_STATUS, encrypt) == 140);
static_assert(offsetof(WLAN_STATUS, txRate500k) == 144);
static_assert(offsetof(WLAN_STATUS, linkQuality) == 148);
static_assert(offsetof(WLAN_STATUS, txBytes) == 152);
static_assert(offsetof(WLAN_STATUS, rxBytes) == 156);
static_assert(offsetof(WLAN_STATUS, centralChannel) == 160);
static_assert(offsetof(WLAN_STATUS, reserved164) == 164);
static_assert(offsetof(WLAN_STATUS, txLinkSpeed) == 168);
static_assert(offsetof(WLAN_STATUS, rxLinkSpeed) == 176);
static_assert(offsetof(WLAN_STATUS, reserved184) == 184);
static_assert(offsetof(WLAN_STATUS, txPower) == 200);
static_assert(offsetof(WLAN_STATUS, lastTxRate) == 204);
static_assert(offsetof(WLAN_STATUS, reserved206) == 206);
static_assert(offsetof(WLAN_STATUS, statistics) == 208);
static_assert(offsetof(WLAN_STATUS, rxFramesOk64) == 408);
static_assert(offsetof(WLAN_STATUS, rxFramesOk) == 416);
static_assert(offsetof(WLAN_STATUS, rxNoResources) == 420);
static_assert(offsetof(WLAN_STATUS, reserved424) == 424);
static_assert(offsetof(WLAN_STATUS, ipAddress) == 428);
static_assert(offsetof(WLAN_STATUS, ipMask) == 432);
static_assert(offsetof(WLAN_STATUS, gateway) == 436);
static_assert(offsetof(WLAN_STATUS, reserved440) == 440);
static_assert(offsetof(WLAN_STATUS, ConnectMode) == 456);
static_assert(offsetof(WLAN_STATUS, profileName) == 460);

// The access point's IPv4 address and name, as the access-point address
// query fills them; an address of 0.0.0.0 counts as absent.
struct AP_ADDRESS {
  std::uint8_t ipAddress[4];  // dotted order
  char name[16];              // NUL-terminated, may be empty
};

static_assert(std::is_standard_layout_v<AP_ADDRESS> &&
              std::is_trivially_copyable_v<AP_ADDRESS>);
static_assert(sizeof(AP_ADDRESS) == 20);
static_assert(offsetof(AP_ADDRESS, ipAddress) == 0);
static_assert(offsetof(AP_ADDRESS, name) == 4);
