// Certificate and EAP-FAST records: the 802.1X certificate list entry, the
// WAPI certificate store entry and load record with the texts the store
// reports, the PAC list entry of a profile and the PAC record the library
// hands over for saving. Ranges the program does not interpret are kept as
// reserved bytes at the records' full sizes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "driver/records/profile.h"

// One certificate of a system store (1,040 bytes), as the certificate
// enumeration fills it: the four texts the certificate pages show and the
// identifier blob that a profile keeps as CA_cert or user_cert.
struct CERT_ENTRY {
  char chIssuedTo[128];
  char chIssuedBy[128];
  char chExpiration[128];
  char chFriendlyName[128];
  QN_BLOB_KEY certKey;
  std::uint8_t reserved668[372];
};

static_assert(std::is_standard_layout_v<CERT_ENTRY> && std::is_trivially_copyable_v<CERT_ENTRY>);
static_assert(sizeof(CERT_ENTRY) == 1040);
static_assert(offsetof(CERT_ENTRY, chIssuedTo) == 0);
static_assert(offsetof(CERT_ENTRY, chIssuedBy) == 128);
static_assert(offsetof(CERT_ENTRY, chExpiration) == 256);
static_assert(offsetof(CERT_ENTRY, chFriendlyName) == 384);
static_assert(offsetof(CERT_ENTRY, certKey) == 512);
static_assert(offsetof(CERT_ENTRY, reserved668) == 668);

// One entry of the WAPI certificate store (8,464 bytes).
struct WAPI_CERT_ENTRY {
  std::uint32_t validityKind;  // 0: text dates; otherwise raw bytes
  std::uint8_t reserved4[4];
  std::uint8_t certificateData[8456];
};

static_assert(std::is_standard_layout_v<WAPI_CERT_ENTRY> &&
              std::is_trivially_copyable_v<WAPI_CERT_ENTRY>);
static_assert(sizeof(WAPI_CERT_ENTRY) == 8464);
static_assert(offsetof(WAPI_CERT_ENTRY, validityKind) == 0);
static_assert(offsetof(WAPI_CERT_ENTRY, certificateData) == 8);

// The record that the WAPI load and install calls share (8,196 bytes).
struct WAPI_CERT_RECORD {
  std::uint16_t cer_identify;
  std::uint16_t cer_length;
  std::uint8_t cer_data[8192];
};

static_assert(std::is_standard_layout_v<WAPI_CERT_RECORD> &&
              std::is_trivially_copyable_v<WAPI_CERT_RECORD>);
static_assert(sizeof(WAPI_CERT_RECORD) == 8196);
static_assert(offsetof(WAPI_CERT_RECORD, cer_identify) == 0);
static_assert(offsetof(WAPI_CERT_RECORD, cer_length) == 2);
static_assert(offsetof(WAPI_CERT_RECORD, cer_data) == 4);

// A text as the certificate parameter query returns it: a length byte and
// that many characters (at most 255), with no terminator.
struct CERT_PARAM_TEXT {
  std::uint8_t length;
  char text[255];
};

static_assert(std::is_standard_layout_v<CERT_PARAM_TEXT> &&
              std::is_trivially_copyable_v<CERT_PARAM_TEXT>);
static_assert(sizeof(CERT_PARAM_TEXT) == 256);
static_assert(offsetof(CERT_PARAM_TEXT, length) == 0);
static_assert(offsetof(CERT_PARAM_TEXT, text) == 1);

// One entry of a profile's EAP-FAST PAC list (516 bytes); a list holds at
// most 50.
struct PAC_ENTRY {
  std::int32_t bSelected;
  char chFileName[256];
  char chFilePath[256];
};

static_assert(std::is_standard_layout_v<PAC_ENTRY> && std::is_trivially_copyable_v<PAC_ENTRY>);
static_assert(sizeof(PAC_ENTRY) == 516);
static_assert(offsetof(PAC_ENTRY, bSelected) == 0);
static_assert(offsetof(PAC_ENTRY, chFileName) == 4);
static_assert(offsetof(PAC_ENTRY, chFilePath) == 260);

// The PAC record (1,040 bytes) that the library reports with its save-PAC
// event and takes back in the save call; its layout is the library's.
struct PAC_RECORD {
  std::uint8_t data[1040];
};

static_assert(std::is_standard_layout_v<PAC_RECORD> && std::is_trivially_copyable_v<PAC_RECORD>);
static_assert(sizeof(PAC_RECORD) == 1040);
