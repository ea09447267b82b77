/*
 * Hands the adapter between this utility and the system's wireless configuration service. Both
 * entry points open the manager and the service through OpenedService, which closes them on every
 * return; starting also sets or clears the service's flag under the adapter's interface key before
 * it starts the service and makes it start automatically.
 */
#include "agent/zero_config_service.h"

#include <string>
#include <string_view>

#include "app/debug_log.h"
#include "driver/api.h"
#include "platform/registry.h"
#include "platform/services.h"

namespace {

constexpr const char* kServiceName = "WZCSVC";
constexpr const char* kInterfacesKey = "SOFTWARE\\Microsoft\\WZCSVC\\Parameters\\Interfaces\\";
// The "ControlFlags" bit that says the service manages the interface.
constexpr std::uint32_t kManagedByService = 0x8000;

// Start pending counts as running, so a service still starting is stopped before its flag changes
// and is not started again.
bool Running(std::uint32_t state) {
  return state == SERVICE_RUNNING || state == SERVICE_START_PENDING;
}

// The service manager and the service, closed with the object.
struct OpenedService {
  // Members initialise in declaration order, so the manager opens before the service; a failed
  // manager leaves both null.
  plat::ServiceHandle manager = plat::OpenServiceManager(SC_MANAGER_ALL_ACCESS);
  plat::ServiceHandle service =
      manager ? plat::OpenService(manager, kServiceName, SERVICE_ALL_ACCESS) : nullptr;

  OpenedService() = default;
  OpenedService(const OpenedService&) = delete;
  OpenedService& operator=(const OpenedService&) = delete;
  ~OpenedService() {
    if (service) plat::CloseServiceHandle(service);
    if (manager) plat::CloseServiceHandle(manager);
  }
};

// Sets or clears the interface's flag; the service is stopped first when
// the flag changes while it runs.
void SetInterfaceFlag(const std::string& path, bool bEnable, std::uint32_t serviceState) {
  std::uint32_t access = KEY_ALL_ACCESS;
  // On generation 8 and above under WOW64 the 64-bit registry view is opened instead of the
  // redirected 32-bit one.
  if (QEWL_GetWinOS() >= 8 && QEWL_IsWow64()) access |= KEY_WOW64_64KEY;
  plat::RegistryKey key = nullptr;
  if (plat::RegOpenKey(plat::RegistryRoot::LocalMachine, path.c_str(), access, key) !=
      ERROR_SUCCESS) {
    DebugPrint("[QeUI] RegOpenKeyEx '%s' failed\n", path.c_str());
    return;
  }
  std::uint32_t flags = 0;
  std::uint32_t type = 0;
  std::uint32_t size = sizeof flags;
  if (plat::RegQueryValue(key, "ControlFlags", &type, &flags, &size) != ERROR_SUCCESS) {
    DebugPrint("[QeUI] RegQueryValueEx '%s' failed\n", "ControlFlags");
  } else if (bEnable != ((flags & kManagedByService) != 0)) {
    if (Running(serviceState)) StopXpZeroConfig(false);
    flags = bEnable ? flags | kManagedByService : flags & ~kManagedByService;
    if (plat::RegSetValue(key, "ControlFlags", type, &flags, sizeof flags) != ERROR_SUCCESS) {
      DebugPrint("[QeUI] RegSetValueEx REGSTR_CONTROL_FLAGS failed\n");
    }
  }
  plat::RegCloseKey(key);
}

}  // namespace

void StopXpZeroConfig(bool bSetDemandStart) {
  const DebugLogScope scope("StopXpZeroConfig");
  const OpenedService opened;
  if (opened.service) {
    std::uint32_t state = 0;
    if (plat::QueryServiceState(opened.service, state) && state != SERVICE_STOPPED) {
      plat::StopService(opened.service);
    }
    if (bSetDemandStart) {
      if (plat::SetServiceStartType(opened.service, SERVICE_DEMAND_START)) {
        DebugPrint("[QeUI] ChangeServiceConfig SUCCESS\n");
      } else {
        DebugPrint("[QeUI] ChangeServiceConfig FAILED");
      }
    }
  }
}

void StartXpZeroConfig(bool bEnable) {
  const DebugLogScope scope("StartXpZeroConfig");
  char guid[256] = {};
  QEWL_ReadNetCfgInstanceID(guid);
  const OpenedService opened;
  std::uint32_t state = 0;
  // Without the service or its state nothing changes, the registry flag included.
  if (!opened.service || !plat::QueryServiceState(opened.service, state)) return;
  // The driver's id may lack a terminator, so it is read only within its 256 bytes.
  const std::string_view id = BoundedText(guid, sizeof guid);
  SetInterfaceFlag(kInterfacesKey + std::string(id), bEnable, state);
  // Asked again because SetInterfaceFlag may have stopped the service; a failed query also leads
  // to a start.
  if (!plat::QueryServiceState(opened.service, state) || !Running(state)) {
    plat::StartService(opened.service);
  }
  if (plat::SetServiceStartType(opened.service, SERVICE_AUTO_START)) {
    DebugPrint("[QeUI] ChangeServiceConfig SUCCESS\n");
  } else {
    DebugPrint("[QeUI] ChangeServiceConfig");
  }
}
