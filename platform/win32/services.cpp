// WIN32 BACKEND: the service control manager.
#include "platform/win32/win32.h"

#include "platform/services.h"

namespace plat {
namespace {

// ServiceHandle carries an SC_HANDLE unchanged; these two casts are the only conversions between
// them here.
SC_HANDLE ToSC(ServiceHandle handle) { return reinterpret_cast<SC_HANDLE>(handle); }
ServiceHandle FromSC(SC_HANDLE handle) { return reinterpret_cast<ServiceHandle>(handle); }

}  // namespace

// Opens the manager on the local machine with its default database; a failed open comes back as
// the cast of a null SC_HANDLE.
ServiceHandle OpenServiceManager(std::uint32_t access) {
  return FromSC(::OpenSCManagerA(nullptr, nullptr, access));
}

ServiceHandle OpenService(ServiceHandle manager, const char* name, std::uint32_t access) {
  return FromSC(::OpenServiceA(ToSC(manager), name, access));
}

// `state` is written only on success, with the SERVICE_* state value the manager reports.
bool QueryServiceState(ServiceHandle service, std::uint32_t& state) {
  SERVICE_STATUS status{};
  if (!::QueryServiceStatus(ToSC(service), &status)) return false;
  state = status.dwCurrentState;
  return true;
}

// True when the stop request was accepted, which is not the same as the service having stopped;
// the returned status is discarded.
bool StopService(ServiceHandle service) {
  SERVICE_STATUS status{};
  return ::ControlService(ToSC(service), SERVICE_CONTROL_STOP, &status) != FALSE;
}

bool StartService(ServiceHandle service) {
  return ::StartServiceA(ToSC(service), 0, nullptr) != FALSE;
}

// Only the start type changes: SERVICE_NO_CHANGE keeps the service type and error control, and the
// null pointers leave every path, group, dependency, account and name as they were.
bool SetServiceStartType(ServiceHandle service, std::uint32_t startType) {
  return ::ChangeServiceConfigA(ToSC(service), SERVICE_NO_CHANGE, startType, SERVICE_NO_CHANGE,
                                nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                nullptr) != FALSE;
}

void CloseServiceHandle(ServiceHandle handle) { ::CloseServiceHandle(ToSC(handle)); }

}  // namespace plat
