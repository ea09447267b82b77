// The registry: keys under the machine or user root, with typed values.
// Results are Windows error codes (ERROR_SUCCESS on success).
#pragma once

#include <cstdint>

#include "platform/types.h"
#include "platform/win_constants.h"

namespace plat {

enum class RegistryRoot { LocalMachine, CurrentUser };

std::uint32_t RegOpenKey(RegistryRoot root, const char* subKey, std::uint32_t access,
                         RegistryKey& key);
// Reads a value; `size` holds the buffer size on entry and the value's size
// on return. ERROR_MORE_DATA when the buffer is too small.
std::uint32_t RegQueryValue(RegistryKey key, const char* name, std::uint32_t* type, void* data,
                            std::uint32_t* size);
std::uint32_t RegSetValue(RegistryKey key, const char* name, std::uint32_t type, const void* data,
                          std::uint32_t size);
void RegCloseKey(RegistryKey key);

}  // namespace plat
