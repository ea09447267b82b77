// WIN32 BACKEND: network diagnostics.
#include "platform/win32/win32.h"

#include <dsgetdc.h>
#include <iphlpapi.h>
#include <lm.h>

#include <cstring>
#include <vector>

#include "platform/network.h"

namespace plat {
namespace {

// The IPX address family and its protocol number (wsipx.h).
constexpr int kAfIpx = 6;
constexpr int kIpxProtocol = 1000;

}  // namespace

std::string AdapterIpv4Address(const std::uint8_t (&mac)[6]) {
  ULONG size = 0;
  if (::GetAdaptersInfo(nullptr, &size) != ERROR_BUFFER_OVERFLOW || size == 0) return {};
  std::vector<std::uint8_t> buffer(size);
  auto* adapters = reinterpret_cast<IP_ADAPTER_INFO*>(buffer.data());
  if (::GetAdaptersInfo(adapters, &size) != ERROR_SUCCESS) return {};
  for (const IP_ADAPTER_INFO* each = adapters; each; each = each->Next) {
    if (each->AddressLength == sizeof mac && std::memcmp(each->Address, mac, sizeof mac) == 0) {
      return each->IpAddressList.IpAddress.String;
    }
  }
  return {};
}

IpxSupport ProbeIpx() {
  WSADATA data;
  if (::WSAStartup(MAKEWORD(2, 0), &data) != 0) return IpxSupport::NoWinsock2;
  IpxSupport support = IpxSupport::Error;
  const SOCKET ipx = ::socket(kAfIpx, SOCK_DGRAM, kIpxProtocol);
  if (ipx != INVALID_SOCKET) {
    support = IpxSupport::Supported;
    ::closesocket(ipx);
  } else {
    support = IpxSupport::NotInstalled;
  }
  ::WSACleanup();
  return support;
}

bool FindDomainController(const char* domain, std::string& controller) {
  DOMAIN_CONTROLLER_INFOA* info = nullptr;
  const DWORD result = ::DsGetDcNameA(nullptr, domain, nullptr, nullptr,
                                      DS_FORCE_REDISCOVERY | DS_DIRECTORY_SERVICE_REQUIRED, &info);
  if (result != ERROR_SUCCESS || !info) return false;
  controller = info->DomainControllerName ? info->DomainControllerName : "";
  ::NetApiBufferFree(info);
  return true;
}

std::uint32_t TryOpenForReading(const char* path) {
  HANDLE file = ::CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return ::GetLastError();
  ::CloseHandle(file);
  return ERROR_SUCCESS;
}

}  // namespace plat
