// HEADLESS BACKEND: no Windows headers, no operating-system services.
//
// Network diagnostics of the simulated machine, as the test set them up.
#include <filesystem>
#include <functional>

#include "platform/headless/file_system.h"
#include "platform/headless/kernel.h"
#include "platform/headless/machine.h"
#include "platform/headless/registry_store.h"
#include "platform/network.h"

namespace plat {

std::string AdapterIpv4Address(const std::uint8_t (&mac)[6]) {
  std::function<std::string(const std::uint8_t(&)[6])> lookup;
  {
    auto lock = headless::Kernel::Get().Acquire();
    lookup = headless::Machine::Get().adapterAddress;
  }
  return lookup ? lookup(mac) : std::string();
}

IpxSupport ProbeIpx() {
  auto lock = headless::Kernel::Get().Acquire();
  return headless::Machine::Get().ipx;
}

bool FindDomainController(const char* domain, std::string& controller) {
  if (!domain) return false;
  const std::string key = headless::LowerCase(domain);
  auto lock = headless::Kernel::Get().Acquire();
  const auto& controllers = headless::Machine::Get().domainControllers;
  auto it = controllers.find(key);
  if (it == controllers.end()) return false;
  controller = it->second;
  return true;
}

std::uint32_t TryOpenForReading(const char* path) {
  const std::filesystem::path host = headless::HostPath(path ? path : "");
  std::error_code error;
  if (!host.empty() && std::filesystem::is_regular_file(host, error)) return ERROR_SUCCESS;
  // A folder that exists answers "file not found"; beyond it nobody answers.
  if (!host.empty() && std::filesystem::is_directory(host.parent_path(), error)) {
    return ERROR_FILE_NOT_FOUND;
  }
  return ERROR_BAD_NETPATH;
}

}  // namespace plat
