// The connection profile record (5,460 bytes) and its nested records.
//
// Texts that end with a NUL inside their buffer are char arrays; byte data
// and texts that may fill their buffer without a terminator (SSID, BSSID,
// pre-shared key, certificate and EAP blobs) are std::uint8_t arrays.
// Every writer clears the whole record before filling it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "driver/records/bit_word.h"
#include "driver/records/ccx.h"
#include "driver/records/ssid.h"

// Rate set carried for the library: a count and one byte per rate; the
// bytes after the rates are carried unchanged.
struct QN_802_11_TX_RATES {
  std::uint8_t SupRateLen;
  std::uint8_t SupRate[27];
};

static_assert(std::is_standard_layout_v<QN_802_11_TX_RATES> &&
              std::is_trivially_copyable_v<QN_802_11_TX_RATES>);
static_assert(sizeof(QN_802_11_TX_RATES) == 28);
static_assert(offsetof(QN_802_11_TX_RATES, SupRateLen) == 0);
static_assert(offsetof(QN_802_11_TX_RATES, SupRate) == 1);

// Station options; also the record of the station-configuration query.
struct QN_802_11_STA_CONFIG {
  std::uint32_t EnableTxBurst;
  std::uint32_t EnableTurboRate;
  std::uint32_t UseBGProtection;
  std::uint32_t UseShortSlotTime;
  std::uint32_t AdhocMode;      // wireless mode used for ad hoc networks
  std::uint32_t HwRadioStatus;
  std::uint32_t reserved24;     // read by nobody, carried unchanged
  std::uint32_t SystemErrorBitmap;
};

static_assert(std::is_standard_layout_v<QN_802_11_STA_CONFIG> &&
              std::is_trivially_copyable_v<QN_802_11_STA_CONFIG>);
static_assert(sizeof(QN_802_11_STA_CONFIG) == 32);
static_assert(offsetof(QN_802_11_STA_CONFIG, EnableTxBurst) == 0);
static_assert(offsetof(QN_802_11_STA_CONFIG, EnableTurboRate) == 4);
static_assert(offsetof(QN_802_11_STA_CONFIG, UseBGProtection) == 8);
static_assert(offsetof(QN_802_11_STA_CONFIG, UseShortSlotTime) == 12);
static_assert(offsetof(QN_802_11_STA_CONFIG, AdhocMode) == 16);
static_assert(offsetof(QN_802_11_STA_CONFIG, HwRadioStatus) == 20);
static_assert(offsetof(QN_802_11_STA_CONFIG, reserved24) == 24);
static_assert(offsetof(QN_802_11_STA_CONFIG, SystemErrorBitmap) == 28);

// A certificate identifier as the certificate enumeration supplies it; the
// program copies it and never interprets it.
struct QN_BLOB_KEY {
  std::uint32_t BlobLength;  // 0 to 152
  std::uint8_t BlobData[152];
};

static_assert(std::is_standard_layout_v<QN_BLOB_KEY> &&
              std::is_trivially_copyable_v<QN_BLOB_KEY>);
static_assert(sizeof(QN_BLOB_KEY) == 156);
static_assert(offsetof(QN_BLOB_KEY, BlobLength) == 0);
static_assert(offsetof(QN_BLOB_KEY, BlobData) == 4);

// Single sign-on options of a profile (one 32-bit word); the other bits
// are 0.
struct PROF_SSO {
  std::uint32_t word;

  // Single sign-on on for this profile.
  constexpr std::uint32_t bUseSSO() const { return bitword::Get(word, 0, 1); }
  constexpr void SetbUseSSO(std::uint32_t v) { word = bitword::Put(word, 0, 1, v); }
  // Machine authentication allowed.
  constexpr std::uint32_t bAllowMachine() const { return bitword::Get(word, 1, 1); }
  constexpr void SetbAllowMachine(std::uint32_t v) { word = bitword::Put(word, 1, 1, v); }
  // 0 = pre-logon, 1 = post-logon.
  constexpr std::uint32_t nLogon() const { return bitword::Get(word, 2, 1); }
  constexpr void SetnLogon(std::uint32_t v) { word = bitword::Put(word, 2, 1, v); }
};

static_assert(std::is_standard_layout_v<PROF_SSO> && std::is_trivially_copyable_v<PROF_SSO>);
static_assert(sizeof(PROF_SSO) == 4);

namespace prof_sso_layout {
consteval bool AccessorsMatchLayout() {
  constexpr bitword::FieldCase<PROF_SSO> kFields[] = {
      {&PROF_SSO::bUseSSO, &PROF_SSO::SetbUseSSO, 0x1u},
      {&PROF_SSO::bAllowMachine, &PROF_SSO::SetbAllowMachine, 0x2u},
      {&PROF_SSO::nLogon, &PROF_SSO::SetnLogon, 0x4u},
  };
  return bitword::FieldsMatch(kFields);
}
static_assert(AccessorsMatchLayout());
}  // namespace prof_sso_layout

// The connection profile record. Its layout is fixed to the byte, padding
// included, because the driver library stores and connects with it.
struct WLANPROFILE {
  std::int32_t bBssid;             // 1: connect to BSSID; 0: by SSID only
  QN_802_11_SSID SSID;
  std::uint8_t BSSID[6];
  std::uint8_t padding46[2];
  std::int32_t enumNetworkType;    // 0 ad hoc, 1 infrastructure, 2 automatic
  std::int32_t enumPreamType;      // 0 long, 2 automatic
  std::int32_t lRtsThre;           // 0 to 2347 bytes, when bUseRTSThre is 1
  std::int32_t lFragThre;          // 256 to 2346 bytes, when bUseFragThre is 1
  std::int32_t enumAuthenMode;
  std::int32_t enumEncryStatus;
  std::int32_t lTxPower;           // transmit power step, 0 = Auto
  char WEPKey1[64];
  std::int32_t WEPKey1Type;        // 0 hexadecimal, 1 ASCII
  char WEPKey2[64];
  std::int32_t WEPKey2Type;
  char WEPKey3[64];
  std::int32_t WEPKey3Type;
  char WEPKey4[64];
  std::int32_t WEPKey4Type;
  std::int32_t wepDefaultKey;      // transmit key number, 1 to 4
  std::int32_t enumPSMode;         // 0 CAM, 1 PSM
  std::int32_t bACCam;
  std::int32_t lFreq;              // ad hoc channel as its frequency value
  std::int32_t bDisassociate;
  std::int32_t bUseDiagnostic;
  std::int32_t bSetAdvance;
  std::int32_t bSetOidFromProfilePageSetting;
  std::uint8_t aryRates[8];
  QN_802_11_TX_RATES arySupDesRates;
  QN_802_11_STA_CONFIG configSta;
  CCX2_CONTROL CCX2Control;        // the CCX control word when the record was sent
  std::uint32_t nCountryRegion;    // packed country-region word (COUNTRY_REGION)
  std::int32_t b8021X;
  std::int32_t enumAuthenProtocol; // EAP method
  std::int32_t enumTunnel;         // inner method of PEAP or TTLS
  std::int32_t enumProvisioningTunnel;
  std::int32_t nSessionResumption;
  std::int32_t bClientCert;
  std::int32_t bClientCertInSmartCard;
  std::int32_t bServerCert;
  std::int32_t bPAC;
  std::int32_t bProvision;
  char chPACfilepath[256];
  std::int32_t bIntermediateCert;
  std::int32_t nServerNameRule;    // 0 exact match, 1 must end in the domain
  char chID[128];
  char chPassword[128];
  char chServerName[128];
  char chDomainName[128];
  std::uint8_t chPskKey[64];       // nPskKeyLen characters, no terminator at 64
  std::int32_t nIDModeIndex;       // 0 user identity, 1 machine identity
  std::int32_t nPskKeyLen;         // 0 to 64
  std::int32_t nPskKeyType;        // 0 hexadecimal, 1 ASCII pass phrase
  std::int32_t nPasswordMode;
  QN_BLOB_KEY CA_cert;
  QN_BLOB_KEY user_cert;
  std::uint8_t pEapFastConfigBlob[3000];
  std::uint32_t dwLenEapFastConfigBlob;  // valid bytes of pEapFastConfigBlob
  PROF_SSO ssoInfo;
  char chUserCertPath[256];
  char chASCertPath[256];
  char chPin[128];
  std::int32_t bIsWPS;
  std::int32_t bUseFragThre;
  std::int32_t bUseRTSThre;
  char strProfileName[128];        // at most 32 characters
  std::int32_t nProfileID;         // 1 to 999
  std::int32_t bCacheUserInfo;
};

using PWLANPROFILE = WLANPROFILE*;

static_assert(std::is_standard_layout_v<WLANPROFILE> &&
              std::is_trivially_copyable_v<WLANPROFILE>);
static_assert(sizeof(WLANPROFILE) == 5460);
static_assert(offsetof(WLANPROFILE, bBssid) == 0);
static_assert(offsetof(WLANPROFILE, SSID) + offsetof(QN_802_11_SSID, SsidLength) == 4);
static_assert(offsetof(WLANPROFILE, SSID) + offsetof(QN_802_11_SSID, Ssid) == 8);
static_assert(offsetof(WLANPROFILE, BSSID) == 40);
static_assert(offsetof(WLANPROFILE, padding46) == 46);
static_assert(offsetof(WLANPROFILE, enumNetworkType) == 48);
static_assert(offsetof(WLANPROFILE, enumPreamType) == 52);
static_assert(offsetof(WLANPROFILE, lRtsThre) == 56);
static_assert(offsetof(WLANPROFILE, lFragThre) == 60);
static_assert(offsetof(WLANPROFILE, enumAuthenMode) == 64);
static_assert(offsetof(WLANPROFILE, enumEncryStatus) == 68);
static_assert(offsetof(WLANPROFILE, lTxPower) == 72);
static_assert(offsetof(WLANPROFILE, WEPKey1) == 76);
static_assert(offsetof(WLANPROFILE, WEPKey1Type) == 140);
static_assert(offsetof(WLANPROFILE, WEPKey2) == 144);
static_assert(offsetof(WLANPROFILE, WEPKey2Type) == 208);
static_assert(offsetof(WLANPROFILE, WEPKey3) == 212);
static_assert(offsetof(WLANPROFILE, WEPKey3Type) == 276);
static_assert(offsetof(WLANPROFILE, WEPKey4) == 280);
static_assert(offsetof(WLANPROFILE, WEPKey4Type) == 344);
static_assert(offsetof(WLANPROFILE, wepDefaultKey) == 348);
static_assert(offsetof(WLANPROFILE, enumPSMode) == 352);
static_assert(offsetof(WLANPROFILE, bACCam) == 356);
static_assert(offsetof(WLANPROFILE, lFreq) == 360);
static_assert(offsetof(WLANPROFILE, bDisassociate) == 364);
static_assert(offsetof(WLANPROFILE, bUseDiagnostic) == 368);
static_assert(offsetof(WLANPROFILE, bSetAdvance) == 372);
static_assert(offsetof(WLANPROFILE, bSetOidFromProfilePageSetting) == 376);
static_assert(offsetof(WLANPROFILE, aryRates) == 380);
static_assert(offsetof(WLANPROFILE, arySupDesRates) == 388);
static_assert(offsetof(WLANPROFILE, configSta) == 416);
static_assert(offsetof(WLANPROFILE, CCX2Control) == 448);
static_assert(offsetof(WLANPROFILE, nCountryRegion) == 452);
static_assert(offsetof(WLANPROFILE, b8021X) == 456);
static_assert(offsetof(WLANPROFILE, enumAuthenProtocol) == 460);
static_assert(offsetof(WLANPROFILE, enumTunnel) == 464);
static_assert(offsetof(WLANPROFILE, enumProvisioningTunnel) == 468);
static_assert(offsetof(WLANPROFILE, nSessionResumption) == 472);
static_assert(offsetof(WLANPROFILE, bClientCert) == 476);
static_assert(offsetof(WLANPROFILE, bClientCertInSmartCard) == 480);
static_assert(offsetof(WLANPROFILE, bServerCert) == 484);
static_assert(offsetof(WLANPROFILE, bPAC) == 488);
static_assert(offsetof(WLANPROFILE, bProvision) == 492);
static_assert(offsetof(WLANPROFILE, chPACfilepath) == 496);
static_assert(offsetof(WLANPROFILE, bIntermediateCert) == 752);
static_assert(offsetof(WLANPROFILE, nServerNameRule) == 756);
static_assert(offsetof(WLANPROFILE, chID) == 760);
static_assert(offsetof(WLANPROFILE, chPassword) == 888);
static_assert(offsetof(WLANPROFILE, chServerName) == 1016);
static_assert(offsetof(WLANPROFILE, chDomainName) == 1144);
static_assert(offsetof(WLANPROFILE, chPskKey) == 1272);
static_assert(offsetof(WLANPROFILE, nIDModeIndex) == 1336);
static_assert(offsetof(WLANPROFILE, nPskKeyLen) == 1340);
static_assert(offsetof(WLANPROFILE, nPskKeyType) == 1344);
static_assert(offsetof(WLANPROFILE, nPasswordMode) == 1348);
static_assert(offsetof(WLANPROFILE, CA_cert) == 1352);
static_assert(offsetof(WLANPROFILE, user_cert) == 1508);
static_assert(offsetof(WLANPROFILE, pEapFastConfigBlob) == 1664);
static_assert(offsetof(WLANPROFILE, dwLenEapFastConfigBlob) == 4664);
static_assert(offsetof(WLANPROFILE, ssoInfo) == 4668);
static_assert(offsetof(WLANPROFILE, chUserCertPath) == 4672);
static_assert(offsetof(WLANPROFILE, chASCertPath) == 4928);
static_assert(offsetof(WLANPROFILE, chPin) == 5184);
static_assert(offsetof(WLANPROFILE, bIsWPS) == 5312);
static_assert(offsetof(WLANPROFILE, bUseFragThre) == 5316);
static_assert(offsetof(WLANPROFILE, bUseRTSThre) == 5320);
static_assert(offsetof(WLANPROFILE, strProfileName) == 5324);
static_assert(offsetof(WLANPROFILE, nProfileID) == 5452);
static_assert(offsetof(WLANPROFILE, bCacheUserInfo) == 5456);
