/*
 * Binds the driver library into the shared state DAZEDUD. BindDriverApi loads the library, fills
 * each entry slot by symbol name from the entry list, reads the settings, allocates the BSS
 * repository and clears the adapter texts. UnbindDriverApi undoes this.
 */
#include "driver/binding.h"

#include <cstring>

#include "app/renew.h"
#include "app/settings.h"
#include "driver/api.h"
#include "driver/shared_state.h"
#include "platform/library.h"

DazedudState DAZEDUD;

namespace {

// The adapter record's texts that describe the chosen adapter.
constexpr std::size_t kAdapterTextOffsets[] = {0, 64, 128, 392};
constexpr std::size_t kAdapterTextBytes = 64;

// The Soft AP button needs generation 12 and an administrator.
bool SoftApButtonAllowed() { return QEWL_GetWinOS() >= 12 && QEWL_DetectUserAdmin() != 0; }

void ClearSlots() {
// Expands once per entry of the list, so every slot the binding fills is emptied.
#define QEWL_ENTRY(ret, name, params, args, fail) DAZEDUD.name = nullptr;
#include "driver/api_list.h"
#undef QEWL_ENTRY
}

}  // namespace

void ClearAdapterTexts() {
  // Zeroes four 64-byte texts at offsets 0, 64, 128 and 392; bytes 192 to 391 keep their values.
  auto* bytes = reinterpret_cast<std::uint8_t*>(&DAZEDUD.adapter);
  for (std::size_t offset : kAdapterTextOffsets) std::memset(bytes + offset, 0, kAdapterTextBytes);
}

bool BindDriverApi(const char* path) {
  if (!path) return false;
  plat::Library library = plat::LoadDynamicLibrary(path);
  if (!library) return false;
  DAZEDUD.module = library;
#define QEWL_ENTRY(ret, name, params, args, fail) \
  DAZEDUD.name = reinterpret_cast<ret(*) params>(plat::FindSymbol(library, #name));
#include "driver/api_list.h"
#undef QEWL_ENTRY
  // Runs after the slots are filled, because the Soft AP predicate it receives calls entry points.
  LoadSettings(DAZEDUD, SoftApButtonAllowed);
  DAZEDUD.bssCache = std::make_unique<std::uint8_t[]>(kBssCacheBytes);
  ClearAdapterTexts();
  return true;
}

void UnbindDriverApi() {
  // Slots are emptied before the library is freed, so none is left pointing into it.
  ClearSlots();
  if (DAZEDUD.module) plat::FreeDynamicLibrary(DAZEDUD.module);
  DAZEDUD.module = nullptr;
  DAZEDUD.bssCache.reset();
}

void ResetSharedState() { Renew(DAZEDUD); }
