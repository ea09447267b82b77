// HEADLESS BACKEND: no Windows headers, no operating-system services.
//
// The in-memory registry: a tree of keys under two roots, names compared
// without regard to case, values with their type and bytes.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/registry.h"

namespace headless {

struct RegistryValue {
  std::uint32_t type = 0;
  std::vector<std::uint8_t> data;
};

struct RegistryNode {
  // Keyed by the lower-case name.
  std::map<std::string, std::unique_ptr<RegistryNode>> subKeys;
  std::map<std::string, RegistryValue> values;
};

class RegistryStore {
 public:
  static RegistryStore& Get();

  // Both need the kernel lock.
  RegistryNode* Open(plat::RegistryRoot root, const std::string& path, bool create);
  void Clear();

  // For tests: set and read values with the lock taken inside.
  void SetValue(plat::RegistryRoot root, const std::string& path, const std::string& name,
                std::uint32_t type, std::vector<std::uint8_t> data);
  void SetString(plat::RegistryRoot root, const std::string& path, const std::string& name,
                 const std::string& text);
  void SetDword(plat::RegistryRoot root, const std::string& path, const std::string& name,
                std::uint32_t value);
  std::optional<RegistryValue> GetValue(plat::RegistryRoot root, const std::string& path,
                                        const std::string& name);

 private:
  RegistryNode machine_;
  RegistryNode user_;
};

std::string LowerCase(std::string text);

}  // namespace headless
