// WIN32 BACKEND: named mutexes and events, waits and handles.
#include "platform/win32/win32.h"

#include <sddl.h>

#include "platform/kernel_objects.h"

namespace plat {

namespace {

HANDLE ToHANDLE(KernelHandle handle) { return reinterpret_cast<HANDLE>(handle); }
KernelHandle FromHANDLE(HANDLE handle) { return reinterpret_cast<KernelHandle>(handle); }

}  // namespace

// Opening an existing mutex also returns a handle and sets ERROR_ALREADY_EXISTS, so the error is
// read right after the call. The mutex starts unowned.
KernelHandle CreateNamedMutex(const char* name, bool& alreadyExisted) {
  HANDLE mutex = ::CreateMutexA(nullptr, FALSE, name);
  alreadyExisted = ::GetLastError() == ERROR_ALREADY_EXISTS;
  return FromHANDLE(mutex);
}

// Checks SDDL text by converting it and freeing the result.
bool CheckSecurityDescriptor(const char* sddl) {
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (!::ConvertStringSecurityDescriptorToSecurityDescriptorA(sddl, SDDL_REVISION_1, &descriptor,
                                                              nullptr)) {
    return false;
  }
  ::LocalFree(descriptor);
  return true;
}

KernelHandle CreateNamedEvent(const char* name, const char* sddl, bool manualReset,
                              bool initialState) {
  // Non-inheritable. A null sddl gives the default security instead.
  SECURITY_ATTRIBUTES attributes{sizeof attributes, nullptr, FALSE};
  if (sddl && !::ConvertStringSecurityDescriptorToSecurityDescriptorA(
                  sddl, SDDL_REVISION_1, &attributes.lpSecurityDescriptor, nullptr)) {
    return nullptr;
  }
  HANDLE event = ::CreateEventA(sddl ? &attributes : nullptr, manualReset, initialState, name);
  // LocalFree may change the last error, so CreateEventA's error, for example
  // ERROR_ALREADY_EXISTS, is saved and restored for LastError.
  const DWORD error = ::GetLastError();
  if (attributes.lpSecurityDescriptor) ::LocalFree(attributes.lpSecurityDescriptor);
  ::SetLastError(error);
  return FromHANDLE(event);
}

KernelHandle OpenNamedEvent(const char* name) {
  return FromHANDLE(::OpenEventA(EVENT_ALL_ACCESS, FALSE, name));
}

bool SetEvent(KernelHandle event) { return ::SetEvent(ToHANDLE(event)); }
bool ResetEvent(KernelHandle event) { return ::ResetEvent(ToHANDLE(event)); }

std::uint32_t WaitForObject(KernelHandle object, std::uint32_t timeoutMs) {
  // Returns the raw wait result, such as WAIT_OBJECT_0 or WAIT_TIMEOUT.
  return ::WaitForSingleObject(ToHANDLE(object), timeoutMs);
}

// A null handle gives false without a call.
bool CloseKernelHandle(KernelHandle handle) { return handle && ::CloseHandle(ToHANDLE(handle)); }

std::uint32_t LastError() { return ::GetLastError(); }

}  // namespace plat
