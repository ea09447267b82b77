// WIN32 BACKEND: network diagnostics. Their libraries are loaded the first
// time a diagnosis needs them, not at start: the agent runs all session and
// seldom asks.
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
// The module handle is never freed, so a function pointer taken from it stays valid for the rest
// of the process; a library that loads but lacks `name` also yields null, and that library still
// stays loaded.
constexpr int kIpxProtocol = 1000;

// `name` in `library`, which stays loaded; null when either is missing.
template <typename Function>
Function LibraryFunction(const char* library, const char* name) {
  const HMODULE module = ::LoadLibraryA(library);
  if (!module) return nullptr;
  return reinterpret_cast<Function>(reinterpret_cast<void*>(::GetProcAddress(module, name)));
}

// Declares a function-local static with the API function's own name, so the rest of the function
// calls the loaded pointer unqualified. C++ runs the initialiser once, even across threads, so
// each use site looks its function up once, and a failed lookup is never tried again.
#define QE_NETWORK_FUNCTION(library, name) \
  static const auto name = LibraryFunction<decltype(&::name)>(library, #name)

}  // namespace

// Returns the first IPv4 address listed for the adapter whose hardware address is exactly the six
// bytes of `mac`. Adapters with a hardware address of any other length never match. Empty when the
// library is missing, either query fails or no adapter matches.
std::string AdapterIpv4Address(const std::uint8_t (&mac)[6]) {
  QE_NETWORK_FUNCTION("iphlpapi.dll", GetAdaptersInfo);
  if (!GetAdaptersInfo) return {};
  ULONG size = 0;
  // With no buffer the call only reports the size it needs; any other result means there is no
  // list to search.
  if (GetAdaptersInfo(nullptr, &size) != ERROR_BUFFER_OVERFLOW || size == 0) return {};
  // The entries are linked by Next pointers into this same buffer, so the buffer must outlive the
  // loop.
  std::vector<std::uint8_t> buffer(size);
  auto* adapters = reinterpret_cast<IP_ADAPTER_INFO*>(buffer.data());
  if (GetAdaptersInfo(adapters, &size) != ERROR_SUCCESS) return {};
  for (const IP_ADAPTER_INFO* each = adapters; each; each = each->Next) {
    if (each->AddressLength == sizeof mac && std::memcmp(each->Address, mac, sizeof mac) == 0) {
      // Only the first address on the adapter's list is returned, copied into the result before
      // the buffer is freed.
      return each->IpAddressList.IpAddress.String;
    }
  }
  return {};
}

// Returns NoWinsock2 when any of the four functions is missing or Winsock 2.0 fails to start.
// Otherwise it is Supported when an IPX datagram socket opens, and NotInstalled when it does not.
IpxSupport ProbeIpx() {
  QE_NETWORK_FUNCTION("ws2_32.dll", WSAStartup);
  QE_NETWORK_FUNCTION("ws2_32.dll", WSACleanup);
  QE_NETWORK_FUNCTION("ws2_32.dll", socket);
  QE_NETWORK_FUNCTION("ws2_32.dll", closesocket);
  WSADATA data;
  if (!WSAStartup || !WSACleanup || !socket || !closesocket ||
      WSAStartup(MAKEWORD(2, 0), &data) != 0) {
    return IpxSupport::NoWinsock2;
  }
  IpxSupport support = IpxSupport::Error;
  const SOCKET ipx = socket(kAfIpx, SOCK_DGRAM, kIpxProtocol);
  if (ipx != INVALID_SOCKET) {
    support = IpxSupport::Supported;
    closesocket(ipx);
  } else {
    support = IpxSupport::NotInstalled;
  }
  // The successful WSAStartup is matched by exactly one WSACleanup on both socket outcomes.
  WSACleanup();
  return support;
}

// Forces a fresh discovery rather than a cached answer and requires a directory-service
// controller. On success `controller` gets the name, or empty text for a null name. On failure
// `controller` is left as it was.
bool FindDomainController(const char* domain, std::string& controller) {
  QE_NETWORK_FUNCTION("netapi32.dll", DsGetDcNameA);
  QE_NETWORK_FUNCTION("netapi32.dll", NetApiBufferFree);
  if (!DsGetDcNameA || !NetApiBufferFree) return false;
  DOMAIN_CONTROLLER_INFOA* info = nullptr;
  const DWORD result = DsGetDcNameA(nullptr, domain, nullptr, nullptr,
                                    DS_FORCE_REDISCOVERY | DS_DIRECTORY_SERVICE_REQUIRED, &info);
  if (result != ERROR_SUCCESS || !info) return false;
  controller = info->DomainControllerName ? info->DomainControllerName : "";
  NetApiBufferFree(info);
  return true;
}

// Returns ERROR_SUCCESS when the file exists and opens for reading while others may also read it,
// otherwise the system error code; the handle is closed at once.
std::uint32_t TryOpenForReading(const char* path) {
  HANDLE file = ::CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return ::GetLastError();
  ::CloseHandle(file);
  return ERROR_SUCCESS;
}

}  // namespace plat
