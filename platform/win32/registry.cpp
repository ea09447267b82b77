// WIN32 BACKEND: the registry.
#include "platform/win32/win32.h"

#include "platform/registry.h"

namespace plat {

namespace {

// RegistryKey carries an HKEY unchanged; this reverses the cast that RegOpenKey makes.
HKEY ToHKEY(RegistryKey key) { return reinterpret_cast<HKEY>(key); }

}  // namespace

// Any root other than LocalMachine opens under HKEY_CURRENT_USER. `key` is written even on
// failure, holding null unless RegOpenKeyExA changed it. The Windows error code is returned, 0 on
// success.
std::uint32_t RegOpenKey(RegistryRoot root, const char* subKey, std::uint32_t access,
                         RegistryKey& key) {
  HKEY opened = nullptr;
  const LONG result = ::RegOpenKeyExA(
      root == RegistryRoot::LocalMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER, subKey, 0,
      access, &opened);
  key = reinterpret_cast<RegistryKey>(opened);
  return static_cast<std::uint32_t>(result);
}

std::uint32_t RegQueryValue(RegistryKey key, const char* name, std::uint32_t* type, void* data,
                            std::uint32_t* size) {
  DWORD valueType = 0;
  // *size is in and out: the capacity of `data` going in, and the byte count Windows reports
  // coming out. With `size` null, Windows is given no length at all.
  DWORD valueSize = size ? *size : 0;
  const LONG result = ::RegQueryValueExA(ToHKEY(key), name, nullptr, &valueType,
                                         static_cast<BYTE*>(data), size ? &valueSize : nullptr);
  if (type) *type = valueType;
  if (size) *size = valueSize;
  return static_cast<std::uint32_t>(result);
}

std::uint32_t RegSetValue(RegistryKey key, const char* name, std::uint32_t type, const void* data,
                          std::uint32_t size) {
  return static_cast<std::uint32_t>(::RegSetValueExA(
      ToHKEY(key), name, 0, type, static_cast<const BYTE*>(data), size));
}

// A null key is skipped, so calling this after a failed open does nothing.
void RegCloseKey(RegistryKey key) {
  if (key) ::RegCloseKey(ToHKEY(key));
}

}  // namespace plat
