// HEADLESS BACKEND: no Windows headers, no operating-system services.
//
// The service control manager of the simulated machine. A service stops
// and starts at once.
#include <string>

#include "platform/headless/kernel.h"
#include "platform/headless/machine.h"
#include "platform/headless/registry_store.h"
#include "platform/services.h"

namespace {

// A handle is the manager (no name) or a service's name.
struct OpenedHandle {
  // Empty for the manager handle from OpenServiceManager; otherwise the service's lower-case name,
  // which is the key into the machine's services map.
  std::string service;
};

// Turns a handle into its service. It gives null for a null handle, for a manager handle, or for a
// name no longer in the map. Callers hold the kernel lock, since the map is read here.
headless::Service* Find(plat::ServiceHandle handle) {
  auto* opened = reinterpret_cast<OpenedHandle*>(handle);
  if (!opened || opened->service.empty()) return nullptr;
  auto& services = headless::Machine::Get().services;
  auto it = services.find(opened->service);
  return it == services.end() ? nullptr : &it->second;
}

}  // namespace

namespace plat {

// Access rights are ignored. The manager handle carries no name, so Find turns it into null and
// any service call made on it fails.
ServiceHandle OpenServiceManager(std::uint32_t) {
  return reinterpret_cast<ServiceHandle>(new OpenedHandle{});
}

ServiceHandle OpenService(ServiceHandle manager, const char* name, std::uint32_t) {
  if (!manager || !name) return nullptr;
  auto lock = headless::Kernel::Get().Acquire();
  // The name is matched in lower case, so case does not matter, and it is stored that way for Find
  // to look up later.
  const std::string key = headless::LowerCase(name);
  if (!headless::Machine::Get().services.count(key)) return nullptr;
  // Each successful open allocates a new handle, which CloseServiceHandle must free.
  return reinterpret_cast<ServiceHandle>(new OpenedHandle{key});
}

bool QueryServiceState(ServiceHandle service, std::uint32_t& state) {
  auto lock = headless::Kernel::Get().Acquire();
  const headless::Service* found = Find(service);
  if (!found) return false;
  state = found->state;
  return true;
}

bool StopService(ServiceHandle service) {
  auto lock = headless::Kernel::Get().Acquire();
  headless::Service* found = Find(service);
  // Stopping a service that is already stopped returns false and changes nothing.
  if (!found || found->state == SERVICE_STOPPED) return false;
  found->state = SERVICE_STOPPED;
  return true;
}

bool StartService(ServiceHandle service) {
  auto lock = headless::Kernel::Get().Acquire();
  headless::Service* found = Find(service);
  // Likewise, starting a service that is already running returns false.
  if (!found || found->state == SERVICE_RUNNING) return false;
  found->state = SERVICE_RUNNING;
  return true;
}

bool SetServiceStartType(ServiceHandle service, std::uint32_t startType) {
  auto lock = headless::Kernel::Get().Acquire();
  headless::Service* found = Find(service);
  if (!found) return false;
  found->startType = startType;
  return true;
}

// Frees manager and service handles alike; deleting a null handle does nothing.
void CloseServiceHandle(ServiceHandle handle) { delete reinterpret_cast<OpenedHandle*>(handle); }

}  // namespace plat
