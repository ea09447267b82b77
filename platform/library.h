// Dynamic libraries loaded by path and looked up by symbol name.
#pragma once

#include <string>

#include "platform/types.h"

namespace plat {

// Loads the library at `path` (a Windows path). Returns nullptr on failure.
Library LoadDynamicLibrary(const char* path);
// The address of an exported name, or nullptr.
void* FindSymbol(Library library, const char* name);
void FreeDynamicLibrary(Library library);

// The full path of the program or library whose code holds `address`, as
// GetModuleFileNameA gives it; empty when none does.
std::string ModulePathOf(const void* address);

}  // namespace plat
