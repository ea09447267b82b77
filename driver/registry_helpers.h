// Reading the adapter's registry values.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/registry.h"

// Copies the registry path of the network adapter class key, with its
// trailing backslash, into `out` (at least 256 bytes).
void GetNetClassKeyPath(char* out, std::size_t size);

// Reads one value under `root`\`subKey`, from the 64-bit view on 64-bit
// systems of generation 8 and above. Returns 1 on success, -4 when the key
// cannot be opened and -5 when the value cannot be read.
int QeGetRegValue(plat::RegistryRoot root, const char* subKey, const char* valueName,
                  std::uint32_t* type, void* data, std::uint32_t* size);
