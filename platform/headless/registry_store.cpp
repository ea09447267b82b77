// HEADLESS BACKEND: no Windows headers, no operating-system services.
#include "platform/headless/registry_store.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/headless/kernel.h"
#include "platform/win_constants.h"

namespace headless {

// Lowercases byte by byte, which makes key and value names case-insensitive.
std::string LowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  return text;
}

// One store for the whole process, created on first use.
RegistryStore& RegistryStore::Get() {
  static RegistryStore store;
  return store;
}

// Walks the backslash-separated path from the LocalMachine tree, or from the user tree for any
// other root. Names are lowercased and empty pieces are skipped, so "A\\b\" opens the same key as
// "a\b", and an empty path gives the root. With create false, the first missing key returns
// nullptr; with create true, missing keys are made along the way. Callers take the kernel lock
// before calling.
RegistryNode* RegistryStore::Open(plat::RegistryRoot root, const std::string& path, bool create) {
  RegistryNode* node = root == plat::RegistryRoot::LocalMachine ? &machine_ : &user_;
  std::size_t start = 0;
  while (node && start <= path.size()) {
    std::size_t end = path.find('\\', start);
    if (end == std::string::npos) end = path.size();
    const std::string name = LowerCase(path.substr(start, end - start));
    start = end + 1;
    if (name.empty()) continue;
    auto it = node->subKeys.find(name);
    if (it == node->subKeys.end()) {
      if (!create) return nullptr;
      it = node->subKeys.emplace(name, std::make_unique<RegistryNode>()).first;
    }
    node = it->second.get();
  }
  return node;
}

// Drops every key and value under both roots.
void RegistryStore::Clear() {
  machine_ = RegistryNode();
  user_ = RegistryNode();
}

void RegistryStore::SetValue(plat::RegistryRoot root, const std::string& path,
                             const std::string& name, std::uint32_t type,
                             std::vector<std::uint8_t> data) {
  auto lock = Kernel::Get().Acquire();
  Open(root, path, true)->values[LowerCase(name)] = {type, std::move(data)};
}

// Stores the string's bytes plus a terminating zero, so "ab" takes 3 bytes.
void RegistryStore::SetString(plat::RegistryRoot root, const std::string& path,
                              const std::string& name, const std::string& text) {
  std::vector<std::uint8_t> data(text.begin(), text.end());
  data.push_back(0);
  SetValue(root, path, name, REG_SZ, std::move(data));
}

void RegistryStore::SetDword(plat::RegistryRoot root, const std::string& path,
                             const std::string& name, std::uint32_t value) {
  std::vector<std::uint8_t> data(4);
  // Stores the bytes low first, so 0x12345678 becomes 78 56 34 12.
  for (int i = 0; i < 4; ++i) data[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
  SetValue(root, path, name, REG_DWORD, std::move(data));
}

std::optional<RegistryValue> RegistryStore::GetValue(plat::RegistryRoot root,
                                                     const std::string& path,
                                                     const std::string& name) {
  auto lock = Kernel::Get().Acquire();
  RegistryNode* node = Open(root, path, false);
  if (!node) return std::nullopt;
  auto it = node->values.find(LowerCase(name));
  if (it == node->values.end()) return std::nullopt;
  return it->second;
}

}  // namespace headless

namespace plat {

using headless::RegistryNode;
using headless::RegistryStore;

// The key handed back is the node's own address, and the access argument is ignored.
std::uint32_t RegOpenKey(RegistryRoot root, const char* subKey, std::uint32_t,
                         RegistryKey& key) {
  auto lock = headless::Kernel::Get().Acquire();
  RegistryNode* node = RegistryStore::Get().Open(root, subKey ? subKey : "", false);
  if (!node) return ERROR_FILE_NOT_FOUND;
  key = reinterpret_cast<RegistryKey>(node);
  return ERROR_SUCCESS;
}

// With no size pointer, the call fails if data is given and otherwise reports only the type. With
// data and a too-small buffer, it writes the needed size and returns ERROR_MORE_DATA. Without
// data, it just reports the needed size.
std::uint32_t RegQueryValue(RegistryKey key, const char* name, std::uint32_t* type, void* data,
                            std::uint32_t* size) {
  auto lock = headless::Kernel::Get().Acquire();
  if (!key) return ERROR_INVALID_HANDLE;
  auto* node = reinterpret_cast<RegistryNode*>(key);
  auto it = node->values.find(headless::LowerCase(name ? name : ""));
  if (it == node->values.end()) return ERROR_FILE_NOT_FOUND;
  const auto& value = it->second;
  if (type) *type = value.type;
  const auto needed = static_cast<std::uint32_t>(value.data.size());
  if (!size) return data ? ERROR_INVALID_PARAMETER : ERROR_SUCCESS;
  if (data && *size < needed) {
    *size = needed;
    return ERROR_MORE_DATA;
  }
  if (data) std::memcpy(data, value.data.data(), needed);
  *size = needed;
  return ERROR_SUCCESS;
}

// Null data stores an empty value whatever the size, and an existing value of the same lowercased
// name is replaced.
std::uint32_t RegSetValue(RegistryKey key, const char* name, std::uint32_t type, const void* data,
                          std::uint32_t size) {
  auto lock = headless::Kernel::Get().Acquire();
  if (!key) return ERROR_INVALID_HANDLE;
  auto* node = reinterpret_cast<RegistryNode*>(key);
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  node->values[headless::LowerCase(name ? name : "")] = {
      type, std::vector<std::uint8_t>(bytes, bytes + (bytes ? size : 0))};
  return ERROR_SUCCESS;
}

// There is nothing to release, since a key is only a node pointer.
void RegCloseKey(RegistryKey) {}

}  // namespace plat
