// HEADLESS BACKEND: no Windows headers, no operating-system services.
#include "platform/headless/libraries.h"

#include <dlfcn.h>

#include <algorithm>
#include <filesystem>
#include <cctype>
#include <memory>
#include <vector>

#include "platform/headless/file_system.h"
#include "platform/headless/kernel.h"
#include "platform/headless/kernel_objects.h"
#include "platform/headless/machine.h"
#include "platform/headless/path_map.h"
#include "platform/library.h"
#include "platform/win_constants.h"

namespace headless {
namespace {

// One of the two fields is set: `placed` for a table a test placed, `hostHandle` for a file opened
// with dlopen. The address of this record is the Library handle given out.
struct LoadedLibrary {
  void* hostHandle = nullptr;
  const SymbolTable* placed = nullptr;
};

// Placed tables are keyed by Key(path), so lookups ignore case. `loaded` owns every record handed
// out, and unique_ptr keeps each address stable while the vector grows.
struct Libraries {
  std::map<std::string, SymbolTable> placed;  // by lower-case path
  std::vector<std::unique_ptr<LoadedLibrary>> loaded;
};

Libraries& State() {
  static Libraries libraries;
  return libraries;
}

// Lower-cases byte by byte; the unsigned char cast keeps tolower defined for bytes above 127.
std::string Key(std::string path) {
  std::transform(path.begin(), path.end(), path.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  return path;
}

}  // namespace

// Assigns into the existing map entry, so a library already loaded from this path sees the new
// table.
void PlaceLibrary(const std::string& windowsPath, SymbolTable symbols) {
  auto lock = Kernel::Get().Acquire();
  State().placed[Key(windowsPath)] = std::move(symbols);
}

// Records are moved out under the lock and closed with dlclose after the lock is released, so
// unload code runs without the kernel lock held.
void ResetLibraries() {
  std::vector<std::unique_ptr<LoadedLibrary>> loaded;
  {
    auto lock = Kernel::Get().Acquire();
    loaded.swap(State().loaded);
    State().placed.clear();
  }
  for (auto& library : loaded) {
    if (library->hostHandle) dlclose(library->hostHandle);
  }
}

}  // namespace headless

namespace plat {

// A placed table takes precedence: a path with one never reaches the host loader. Every load makes
// a new record, so two loads of one path give two handles, each freed on its own.
Library LoadDynamicLibrary(const char* path) {
  if (!path || !*path) {
    headless::SetLastErrorCode(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  auto library = std::make_unique<headless::LoadedLibrary>();
  {
    auto lock = headless::Kernel::Get().Acquire();
    auto& state = headless::State();
    auto it = state.placed.find(headless::Key(path));
    if (it != state.placed.end()) {
      library->placed = &it->second;
      state.loaded.push_back(std::move(library));
      return reinterpret_cast<Library>(state.loaded.back().get());
    }
  }
  // The host's loader would hand back a library loaded from this path
  // before even if its file is gone; a Windows DLL in use cannot be gone.
  const auto host = headless::HostPath(path);
  std::error_code error;
  // The error_code overload does not throw; any failure counts as an absent file.
  const bool present = !host.empty() && std::filesystem::is_regular_file(host, error);
  // RTLD_LOCAL keeps the library's symbols out of the global symbol lookup.
  void* handle = present ? dlopen(host.c_str(), RTLD_NOW | RTLD_LOCAL) : nullptr;
  if (!handle) {
    headless::SetLastErrorCode(ERROR_FILE_NOT_FOUND);
    return nullptr;
  }
  library->hostHandle = handle;
  auto lock = headless::Kernel::Get().Acquire();
  headless::State().loaded.push_back(std::move(library));
  return reinterpret_cast<Library>(headless::State().loaded.back().get());
}

// A placed library is searched by exact name and gives null for a missing name. Otherwise the name
// goes to dlsym.
void* FindSymbol(Library library, const char* name) {
  if (!library || !name) return nullptr;
  auto* loaded = reinterpret_cast<headless::LoadedLibrary*>(library);
  if (loaded->placed) {
    auto it = loaded->placed->find(name);
    return it == loaded->placed->end() ? nullptr : it->second;
  }
  return dlsym(loaded->hostHandle, name);
}

// An unknown or already freed handle is ignored. dlclose runs after the lock is released.
void FreeDynamicLibrary(Library library) {
  if (!library) return;
  void* hostHandle = nullptr;
  {
    auto lock = headless::Kernel::Get().Acquire();
    auto& loaded = headless::State().loaded;
    auto it = std::find_if(loaded.begin(), loaded.end(), [&](const auto& entry) {
      return reinterpret_cast<Library>(entry.get()) == library;
    });
    if (it == loaded.end()) return;
    hostHandle = (*it)->hostHandle;
    loaded.erase(it);
  }
  if (hostHandle) dlclose(hostHandle);
}

// A library of the simulated machine is a host file below its file root.
std::string ModulePathOf(const void* address) {
  // dladdr finds the host file that contains `address`. The result is empty when that fails, when
  // no file root is set or when the path cannot be made absolute.
  Dl_info info{};
  if (!address || !dladdr(address, &info) || !info.dli_fname) return {};
  std::filesystem::path root;
  {
    auto lock = headless::Kernel::Get().Acquire();
    root = headless::Machine::Get().fileRoot;
  }
  std::error_code error;
  const auto host = std::filesystem::absolute(info.dli_fname, error);
  if (root.empty() || error) return {};
  return headless::WindowsPathOf(root, host);
}

}  // namespace plat
