// The shared state of the driver library binding: the library, one slot per
// entry point, the chosen adapter, the values of the settings file and the
// BSS repository. One object for the whole process.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "app/settings.h"
#include "driver/api_types.h"
#include "platform/types.h"

constexpr std::size_t kBssCacheBytes = 65536;
constexpr std::size_t kBssSeenSlots = 1024;

struct DazedudState : SettingsFileValues {
  plat::Library module = nullptr;
  ADAPTER_RECORD adapter{};
  // Profile-sized areas that belong to the binding.
  WLANPROFILE reserved[2]{};
  // The BSS repository: the last merged network list, and for each of its
  // entries the UTC file time it was last seen.
  std::unique_ptr<std::uint8_t[]> bssCache;
  std::uint64_t bssSeen[kBssSeenSlots]{};

  // The entry table: nullptr until bound, and for names the library lacks.
#define QEWL_ENTRY(ret, name, params, args, fail) ret(*name) params = nullptr;
#include "driver/api_list.h"
#undef QEWL_ENTRY
};

extern DazedudState DAZEDUD;

// Back to the start of a process: nothing bound, no settings read.
void ResetSharedState();
