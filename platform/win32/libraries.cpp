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

}  // namespace plat
