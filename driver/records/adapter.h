// The adapter record (1,300 bytes), one element of the adapter list. The
// list the library fills is a 32-bit count followed by that many records.
// Texts are NUL-terminated; bytes the program does not name belong to the
// library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

struct ADAPTER_RECORD {
  char chAdapterName[64];          // compared to recognise the adapter chosen before
  char chHardwareId[64];           // also passed to the soft-AP switch program
  char chInstanceKey[264];         // instance sub-key under the network class key
  char chExtraText[128];           // cleared with the others when no adapter is present
  std::uint8_t DiagnosticData[256];// handed to the diagnostic library's adapter-open call
  char chLocation[256];
  char chManufacturer[256];
  std::uint32_t nAdapterKind;      // 0, 1 or 2 enable or hide some features
  std::uint8_t reserved1292[8];
};

static_assert(std::is_standard_layout_v<ADAPTER_RECORD> &&
              std::is_trivially_copyable_v<ADAPTER_RECORD>);
static_assert(sizeof(ADAPTER_RECORD) == 1300);
static_assert(offsetof(ADAPTER_RECORD, chAdapterName) == 0);
static_assert(offsetof(ADAPTER_RECORD, chHardwareId) == 64);
static_assert(offsetof(ADAPTER_RECORD, chInstanceKey) == 128);
static_assert(offsetof(ADAPTER_RECORD, chExtraText) == 392);
static_assert(offsetof(ADAPTER_RECORD, DiagnosticData) == 520);
static_assert(offsetof(ADAPTER_RECORD, chLocation) == 776);
static_assert(offsetof(ADAPTER_RECORD, chManufacturer) == 1032);
static_assert(offsetof(ADAPTER_RECORD, nAdapterKind) == 1288);
