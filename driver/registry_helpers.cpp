/*
 * Builds the path of the adapter class key and reads single registry values. QeGetRegValue opens,
 * queries and closes the key in one call, so no handle outlives it.
 */
#include "driver/registry_helpers.h"

#include <cstring>

#include "driver/api.h"

void GetNetClassKeyPath(char* out, std::size_t size) {
  const char* path = QEWL_GetWinOS() < 6
                         ? "SYSTEM\\CurrentControlSet\\Services\\Class\\Net\\"
                         : "SYSTEM\\CurrentControlSet\\Control\\Class\\"
                           "{4D36E972-E325-11CE-BFC1-08002bE10318}\\";
  if (!out || size == 0) return;
  // At most size - 1 bytes are copied so the terminator always fits: with size 10 and a longer
  // path, 9 bytes are copied and out[9] becomes '\0'.
  const std::size_t length = std::strlen(path) < size ? std::strlen(path) : size - 1;
  std::memcpy(out, path, length);
  out[length] = '\0';
}

int QeGetRegValue(plat::RegistryRoot root, const char* subKey, const char* valueName,
                  std::uint32_t* type, void* data, std::uint32_t* size) {
  std::uint32_t access = KEY_READ;
  if (QEWL_GetWinOS() >= 8 && QEWL_IsWow64() != 0) access |= KEY_WOW64_64KEY;
  plat::RegistryKey key = nullptr;
  if (plat::RegOpenKey(root, subKey, access, key) != ERROR_SUCCESS) return -4;
  const std::uint32_t result = plat::RegQueryValue(key, valueName, type, data, size);
  // The key is closed whatever the query returned, so a failed read still releases it.
  plat::RegCloseKey(key);
  return result == ERROR_SUCCESS ? 1 : -5;
}
