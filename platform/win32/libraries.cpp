// WIN32 BACKEND: dynamic libraries.
#include "platform/win32/win32.h"

#include "platform/library.h"

namespace plat {

Library LoadDynamicLibrary(const char* path) {
  return reinterpret_cast<Library>(::LoadLibraryA(path));
}

void* FindSymbol(Library library, const char* name) {
  return reinterpret_cast<void*>(
      ::GetProcAddress(reinterpret_cast<HMODULE>(library), name));
}

void FreeDynamicLibrary(Library library) {
  if (library) ::FreeLibrary(reinterpret_cast<HMODULE>(library));
}

// Finds the module containing `address` without adding a reference to it.
std::string ModulePathOf(const void* address) {
  HMODULE module = nullptr;
  const DWORD flags =
      GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT;
  if (!::GetModuleHandleExA(flags, static_cast<LPCSTR>(address), &module)) return {};
  char path[MAX_PATH] = {};
  const DWORD length = ::GetModuleFileNameA(module, path, sizeof path);
  // length equal to the buffer size means the path was cut, so that case, like failure, gives an
  // empty string.
  return length > 0 && length < sizeof path ? std::string(path, length) : std::string();
}

}  // namespace plat
