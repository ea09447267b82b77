// The parsed information-element record (376 bytes) that the library
// decodes from one BSS entry. WPS texts are NUL-terminated texts laid down
// by the library, so an 8-byte text holds at most 7 characters. "Flag"
// members are 32-bit values shown as TRUE when non-zero.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

// The library fills this record at fixed offsets. Each reservedNNN run is named after its byte
// offset and pads the members before the next 32-bit member out to a 4-byte boundary, so the
// layout holds with no compiler padding. The suite masks combine: an authSuites of 0x18 (8 + 16)
// means WPA2 and WPA2-PSK, and a cipherSuites of 6 (2 + 4) means TKIP and AES.
struct PARSED_IE {
  // Header.
  std::uint32_t authSuites;    // bit set: 1 WPA, 2 WPA-PSK, 4 WPA-NONE, 8 WPA2,
                               // 16 WPA2-PSK, 32 WPA2-NONE, 64 WAPI-PSK, 128 WAPI cert
  std::uint32_t cipherSuites;  // bit set: 1 WEP, 2 TKIP, 4 AES, 8 SMS4
  // The three 32-bit header values after the suite masks are shown as TRUE when non-zero.
  std::uint32_t cckm;
  std::uint32_t cmic;
  std::uint32_t ckip;
  // Non-zero when a WPS element was found; the WPS texts that follow are read alongside it.
  std::uint32_t wpsPresent;

  // WPS element texts.
  char wpsConfigMethods[8];
  // Like the other 8-byte WPS texts, it holds at most 7 characters before its NUL.
  char wpsDevicePasswordId[8];    // "Unknown" is shown empty
  char wpsSelectedRegistrar[8];
  char wpsState[16];
  char wpsVersion[24];
  // The widest WPS text: 44 bytes leave room for at most 43 characters.
  char wpsApSetupLocked[44];
  // At most 15 characters fit before the NUL in these 16 bytes.
  char wpsUuidE[16];

  // 802.11n (HT) and related elements.
  std::uint32_t htPresent;        // an HT Capabilities element is present
  // A single byte, unlike the 32-bit flags around it; the three reserved bytes after it bring
  // htInfoExchangeSupport to offset 156.
  std::uint8_t secondaryChannelOffset;
  std::uint8_t reserved153[3];
  std::uint32_t htInfoExchangeSupport;
  std::uint32_t mobilityDomain;
  std::uint32_t highThroughput;   // 1: the maximum rate is taken at 40 MHz
  std::uint32_t htCapability;
  std::uint32_t ldpcCodingCapability;
  // The two one-byte HT capability values share one word with two reserved bytes, so greenfield
  // starts at offset 180.
  std::uint8_t supportedChannelWidthSet;
  std::uint8_t smPowerSave;
  std::uint8_t reserved178[2];
  std::uint32_t greenfield;
  std::uint32_t shortGi20MHz;
  std::uint32_t shortGi40MHz;
  std::uint32_t txStbc;
  std::uint8_t rxStbc;
  std::uint8_t reserved197[3];
  std::uint32_t htDelayedBlockAck;
  // A one-byte length value, separate from the 32-bit maxAmsduLengthFlag at offset 220.
  std::uint8_t maxAmsduLength;
  std::uint8_t reserved205[3];
  std::uint32_t dsssCckMode40MHz;
  std::uint32_t psmpSupport;
  std::uint32_t htCapabilityPsmpSupport;
  std::uint32_t maxAmsduLengthFlag;
  std::uint32_t fortyMHzIntolerant;
  std::uint32_t lsigTxopProtectionSupport;
  // Two one-byte values share this word with reserved234, which keeps txMcsSetDefined at offset
  // 236.
  std::uint8_t maxRxAmpduFactor;
  std::uint8_t minMpduStartSpacing;
  std::uint8_t reserved234[2];
  std::uint32_t txMcsSetDefined;
  std::uint32_t txRxMcsSetNotEqual;
  // A one-byte count padded by three reserved bytes, so the next flag starts at offset 248.
  std::uint8_t txMaxSpatialStreams;
  std::uint8_t reserved245[3];
  std::uint32_t txUnequalModulationSupport;
  std::uint32_t htInfoDsssCckMode40MHz;
  std::uint32_t htInfoPsmpSupport;
  // Eight bytes the program does not interpret, between the last HT-capability flag and
  // plusHtcSupport.
  std::uint8_t reserved260[8];
  std::uint32_t plusHtcSupport;
  std::uint32_t rdResponder;
  // Three one-byte HT operation values plus reserved279 fill one word, keeping rifsMode at offset
  // 280.
  std::uint8_t primaryChannel;
  std::uint8_t htInfoSecondaryChannelOffset;
  std::uint8_t staChannelWidth;
  std::uint8_t reserved279;
  std::uint32_t rifsMode;
  std::uint32_t psmpStasOnly;
  std::uint8_t serviceIntervalGranularity;
  std::uint8_t operatingMode;
  std::uint8_t reserved290[2];
  std::uint32_t nonGreenfieldStasPresent;
  std::uint32_t transmitBurstLimit;
  std::uint32_t obssNonHtStasPresent;
  std::uint32_t dualBeacon;
  std::uint32_t dualCtsProtection;
  std::uint32_t secondaryBeacon;
  std::uint32_t lsigTxopProtectionFullSupport;
  std::uint32_t pcoActive;
  std::uint32_t pcpPhase;
  // A flag followed by four separate 32-bit basic MCS values, each read on its own.
  std::uint32_t basicMcsSet;
  std::uint32_t basicMcsSet0;
  std::uint32_t basicMcsSet1;
  std::uint32_t basicMcsSet2;
  std::uint32_t basicMcsSet3;
  // Bit j of byte i set: MCS i * 8 + j is supported.
  std::uint8_t supportedMcs[16];
  // Eight uninterpreted bytes, placed so that beaconInterval sits at offset 372.
  std::uint8_t reserved364[8];
  // The only 16-bit member; the two reserved bytes after it round the record up to 376.
  std::uint16_t beaconInterval;   // read on systems before generation 10
  std::uint8_t reserved374[2];
};

// The record must be trivially copyable so it can be copied out byte for byte; its standard layout
// makes the offsetof checks below well defined.
static_assert(std::is_standard_layout_v<PARSED_IE> && std::is_trivially_copyable_v<PARSED_IE>);
// Adding, removing or resizing any member breaks this check, and the offset checks below point to
// the first field that moved.
static_assert(sizeof(PARSED_IE) == 376);
static_assert(offsetof(PARSED_IE, authSuites) == 0);
static_assert(offsetof(PARSED_IE, cipherSuites) == 4);
static_assert(offsetof(PARSED_IE, cckm) == 8);
static_assert(offsetof(PARSED_IE, cmic) == 12);
static_assert(offsetof(PARSED_IE, ckip) == 16);
static_assert(offsetof(PARSED_IE, wpsPresent) == 20);
static_assert(offsetof(PARSED_IE, wpsConfigMethods) == 24);
static_assert(offsetof(PARSED_IE, wpsDevicePasswordId) == 32);
static_assert(offsetof(PARSED_IE, wpsSelectedRegistrar) == 40);
static_assert(offsetof(PARSED_IE, wpsState) == 48);
static_assert(offsetof(PARSED_IE, wpsVersion) == 64);
static_assert(offsetof(PARSED_IE, wpsApSetupLocked) == 88);
static_assert(offsetof(PARSED_IE, wpsUuidE) == 132);
static_assert(offsetof(PARSED_IE, htPresent) == 148);
static_assert(offsetof(PARSED_IE, secondaryChannelOffset) == 152);
static_assert(offsetof(PARSED_IE, htInfoExchangeSupport) == 156);
static_assert(offsetof(PARSED_IE, mobilityDomain) == 160);
static_assert(offsetof(PARSED_IE, highThroughput) == 164);
static_assert(offsetof(PARSED_IE, htCapability) == 168);
static_assert(offsetof(PARSED_IE, ldpcCodingCapability) == 172);
static_assert(offsetof(PARSED_IE, supportedChannelWidthSet) == 176);
static_assert(offsetof(PARSED_IE, smPowerSave) == 177);
static_assert(offsetof(PARSED_IE, greenfield) == 180);
static_assert(offsetof(PARSED_IE, shortGi20MHz) == 184);
static_assert(offsetof(PARSED_IE, shortGi40MHz) == 188);
static_assert(offsetof(PARSED_IE, txStbc) == 192);
static_assert(offsetof(PARSED_IE, rxStbc) == 196);
static_assert(offsetof(PARSED_IE, htDelayedBlockAck) == 200);
static_assert(offsetof(PARSED_IE, maxAmsduLength) == 204);
static_assert(offsetof(PARSED_IE, dsssCckMode40MHz) == 208);
static_assert(offsetof(PARSED_IE, psmpSupport) == 212);
static_assert(offsetof(PARSED_IE, htCapabilityPsmpSupport) == 216);
static_assert(offsetof(PARSED_IE, maxAmsduLengthFlag) == 220);
static_assert(offsetof(PARSED_IE, fortyMHzIntolerant) == 224);
static_assert(offsetof(PARSED_IE, lsigTxopProtectionSupport) == 228);
static_assert(offsetof(PARSED_IE, maxRxAmpduFactor) == 232);
static_assert(offsetof(PARSED_IE, minMpduStartSpacing) == 233);
static_assert(offsetof(PARSED_IE, txMcsSetDefined) == 236);
static_assert(offsetof(PARSED_IE, txRxMcsSetNotEqual) == 240);
static_assert(offsetof(PARSED_IE, txMaxSpatialStreams) == 244);
static_assert(offsetof(PARSED_IE, txUnequalModulationSupport) == 248);
static_assert(offsetof(PARSED_IE, htInfoDsssCckMode40MHz) == 252);
static_assert(offsetof(PARSED_IE, htInfoPsmpSupport) == 256);
static_assert(offsetof(PARSED_IE, reserved260) == 260);
static_assert(offsetof(PARSED_IE, plusHtcSupport) == 268);
static_assert(offsetof(PARSED_IE, rdResponder) == 272);
static_assert(offsetof(PARSED_IE, primaryChannel) == 276);
static_assert(offsetof(PARSED_IE, htInfoSecondaryChannelOffset) == 277);
static_assert(offsetof(PARSED_IE, staChannelWidth) == 278);
static_assert(offsetof(PARSED_IE, rifsMode) == 280);
static_assert(offsetof(PARSED_IE, psmpStasOnly) == 284);
static_assert(offsetof(PARSED_IE, serviceIntervalGranularity) == 288);
static_assert(offsetof(PARSED_IE, operatingMode) == 289);
static_assert(offsetof(PARSED_IE, nonGreenfieldStasPresent) == 292);
static_assert(offsetof(PARSED_IE, transmitBurstLimit) == 296);
static_assert(offsetof(PARSED_IE, obssNonHtStasPresent) == 300);
static_assert(offsetof(PARSED_IE, dualBeacon) == 304);
static_assert(offsetof(PARSED_IE, dualCtsProtection) == 308);
static_assert(offsetof(PARSED_IE, secondaryBeacon) == 312);
static_assert(offsetof(PARSED_IE, lsigTxopProtectionFullSupport) == 316);
static_assert(offsetof(PARSED_IE, pcoActive) == 320);
static_assert(offsetof(PARSED_IE, pcpPhase) == 324);
static_assert(offsetof(PARSED_IE, basicMcsSet) == 328);
static_assert(offsetof(PARSED_IE, basicMcsSet0) == 332);
static_assert(offsetof(PARSED_IE, basicMcsSet1) == 336);
static_assert(offsetof(PARSED_IE, basicMcsSet2) == 340);
static_assert(offsetof(PARSED_IE, basicMcsSet3) == 344);
static_assert(offsetof(PARSED_IE, supportedMcs) == 348);
static_assert(offsetof(PARSED_IE, reserved364) == 364);
// beaconInterval ends at byte 374, and reserved374 fills the last two bytes, so no tail padding
// follows.
static_assert(offsetof(PARSED_IE, beaconInterval) == 372);
