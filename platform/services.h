// The service control manager: opening services, their state, starting,
// stopping and their start type. Thin wrappers, one call each, with the
// SERVICE_ numbers of Windows.
#pragma once

#include <cstdint>

#include "platform/types.h"
#include "platform/win_constants.h"

namespace plat {

struct ServiceTag;
using ServiceHandle = ServiceTag*;

// OpenSCManagerA on the local machine; null on failure.
ServiceHandle OpenServiceManager(std::uint32_t access);
// OpenServiceA; null on failure.
ServiceHandle OpenService(ServiceHandle manager, const char* name, std::uint32_t access);
// QueryServiceStatus: the service's current state (SERVICE_RUNNING, ...).
bool QueryServiceState(ServiceHandle service, std::uint32_t& state);
// ControlService with SERVICE_CONTROL_STOP; does not wait for the stop.
bool StopService(ServiceHandle service);
// StartServiceA without arguments.
bool StartService(ServiceHandle service);
// ChangeServiceConfigA with a new start type and everything else unchanged.
bool SetServiceStartType(ServiceHandle service, std::uint32_t startType);
void CloseServiceHandle(ServiceHandle handle);

}  // namespace plat
