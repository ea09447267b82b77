// The shared state of the driver library binding: the library, one slot per
// entry point, the chosen adapter, the values of the settings file and the
// BSS repository. One object for the whole process.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "driver/api_types.h"
#include "platform/types.h"

constexpr std::size_t kBssCacheBytes = 65536;
constexpr std::size_t kBssSeenSlots = 1024;
constexpr std::size_t kButtonSlots = 13;
constexpr std::size_t kSettingTextBytes = 128;

struct DazedudState {
  plat::Library module = nullptr;
  ADAPTER_RECORD adapter{};
  // Profile-sized areas that belong to the binding.
  WLANPROFILE reserved[2]{};
  // The BSS repository: the last merged network list, and for each of its
  // entries the UTC file time it was last seen.
  std::unique_ptr<std::uint8_t[]> bssCache;
  std::uint64_t bssSeen[kBssSeenSlots]{};

  // Values of the settings file, named by their keys.
  std::int32_t ShowCountryRegion = 0;
  std::int32_t SupportWAPI = 0;
  std::int32_t ShowPassword = 0;
  std::int32_t EAPFastEnhancement = 0;
  std::int32_t OpenFile = 0;
  std::int32_t TxRate = 0;
  std::int32_t BgProtection = 0;
  std::int32_t HTSetting = 0;
  std::int32_t ActiveProfileIcon = 0;
  std::int32_t SupportPhyModeinWps = 0;
  std::int32_t RTSSuccessCount = 0;
  std::int32_t RTSFailureCount = 0;
  std::int32_t ProhibitWEPonHT = 0;
  std::int32_t ProhibitTKIPonHT = 0;
  std::int32_t Select11nDialog = 0;
  std::int32_t CCXForWin7 = 0;
  std::int32_t nButtonCount = 0;
  std::int32_t nButtonSequence[kButtonSlots]{};
  std::int32_t RetryConnectTimer = 60;
  char SoftAP_UIName[kSettingTextBytes]{};
  char ShortCut_FolderName[kSettingTextBytes]{};
  char ShortCut_IconName[kSettingTextBytes]{};
  std::int32_t RenewIPStatus = 0;
  // Read by every thread that logs, rewritten by the agent every 8 seconds.
  std::atomic<std::int32_t> nDebugMode{0};
  std::int32_t WPSRotatePeriod = 0;

  // The entry table: nullptr until bound, and for names the library lacks.
#define QEWL_ENTRY(ret, name, params, args, fail) ret(*name) params = nullptr;
#include "driver/api_list.h"
#undef QEWL_ENTRY
};

extern DazedudState DAZEDUD;
