/*
 * Runs the checks that follow an authentication on a worker thread, and reports each step as a
 * line through g_AuthStatusLines. The thread can start an IP renewal, then waits for an address,
 * probes IPX, reads the logon domain and tries to reach its controller. At the end it writes "OK",
 * which rewinds the lines, and calls End to release the claim that Begin made. If the thread
 * cannot start, End is called at once so a later run can begin.
 */
#include "agent/post_auth_check.h"

#include <cstdio>
#include <string>

#include "agent/renew_ip_thread.h"
#include "agent/status_lines.h"
#include "app/debug_log.h"
#include "app/renew.h"
#include "driver/api.h"
#include "platform/kernel_objects.h"
#include "platform/network.h"
#include "platform/registry.h"
#include "platform/thread.h"

PostAuthCheck g_PostAuthCheck;

namespace {

constexpr const char* kSsoKey = "Software\\Microsoft\\Windows NT\\CurrentVersion\\Winlogon\\Qentra";
constexpr const char* kSsoKeyWow64 =
    "Software\\Wow6432Node\\Microsoft\\Windows NT\\CurrentVersion\\Winlogon\\Qentra";
// Size of the buffer for the domain value; one byte is held back for a terminator.
constexpr std::uint32_t kDomainBytes = 2056;

// Errors that still show that the controller's server answered.
bool ServerAnswered(std::uint32_t error) {
  switch (error) {
    case 2:     // file not found
    case 5:     // access denied
    case 67:    // network name not found
    case 1311:  // no logon servers
    case 1331:  // account disabled
    case 1909:  // account locked out
      return true;
    default:
      return false;
  }
}

void AddLine(const std::string& text) { g_AuthStatusLines.Add(text); }

void WaitForAddress() {
  std::uint8_t mac[6] = {};
  QEWL_QueryCurrAddress(mac);
  std::string address = "0.0.0.0";
  for (int attempt = 0; attempt < 15; ++attempt) {
    plat::Sleep(1000);
    const std::string found = plat::AdapterIpv4Address(mac);
    if (!found.empty()) address = found;
    if (address != "0.0.0.0") break;
  }
  AddLine("Static IP address is " + address);
}

void CheckIpx() {
  AddLine("Detecting IPX Frame Type.");
  switch (plat::ProbeIpx()) {
    case plat::IpxSupport::Supported:
      AddLine("IPX protocol is supported on this machine.");
      break;
    case plat::IpxSupport::NotInstalled:
      AddLine("IPX protocol is not installed on this machine.");
      break;
    case plat::IpxSupport::NoWinsock2:
      AddLine("Winsock 2 is not supported on this machine.");
      break;
    case plat::IpxSupport::Error:
      AddLine("Detecting IPX Frame Type: UNDEFINED ERROR!");
      break;
  }
}

void CheckControllerAccess(const std::string& controller) {
  // The file need not exist: an error listed in ServerAnswered, such as 2 for file not found,
  // counts as success. There are up to 7 tries 500 ms apart, about 3 seconds in all, and each try
  // is logged with its error code.
  const std::string path = controller + "\\NETLOGON\\NonExist";
  for (int attempt = 0; attempt < 7; ++attempt) {
    if (attempt > 0) plat::Sleep(500);
    const std::uint32_t error = plat::TryOpenForReading(path.c_str());
    AddLine("Create File - " + path + ", returned - " + std::to_string(error));
    if (error == 0 || ServerAnswered(error)) {
      AddLine("Access remote file is succeed.");
      return;
    }
  }
  AddLine("Failed to access remote file.");
}

void CheckDomain() {
  // A WOW64 process reads the Wow6432Node copy of the key.
  const char* keyPath = QEWL_IsWow64() ? kSsoKeyWow64 : kSsoKey;
  plat::RegistryKey key = nullptr;
  if (plat::RegOpenKey(plat::RegistryRoot::LocalMachine, keyPath, KEY_READ, key) !=
      ERROR_SUCCESS) {
    DebugPrint("[QeUI] RegOpenKeyEx '%s' failed\n", keyPath);
    AddLine("The single sign-on settings cannot be read.");
    return;
  }
  std::string domain(kDomainBytes, '\0');
  std::uint32_t type = 0;
  std::uint32_t size = kDomainBytes - 1;
  const std::uint32_t read = plat::RegQueryValue(key, "WinlogonDomain", &type, domain.data(), &size);
  // The key is closed before the result is checked, so every path past a successful open releases
  // it.
  plat::RegCloseKey(key);
  if (read != ERROR_SUCCESS) {
    DebugPrint("[QeUI] RegQueryValueEx 'REGSTR_SSO_INSTALL' failed\n");
    AddLine("The logon domain cannot be read.");
    return;
  }
  // Cuts the string at its first NUL, dropping the unused tail of the buffer.
  domain.resize(std::string_view(domain.c_str()).size());
  AddLine("Finding Domain Controller - " + domain);
  std::string controller;
  if (!plat::FindDomainController(domain.c_str(), controller)) {
    AddLine("Domain Controller is not found.");
    return;
  }
  AddLine("Domain Controller Name = " + controller);
  CheckControllerAccess(controller);
}

}  // namespace

void PostAuthCheck::Run(bool renewIp) {
  // The lambda captures this; g_PostAuthCheck is a global, so it outlives the thread.
  auto body = [this, renewIp] {
    if (renewIp) StartRenewIPAddrThread();
    WaitForAddress();
    CheckIpx();
    CheckDomain();
    plat::Sleep(2000);
    g_AuthStatusLines.Finish("OK");
    End();
  };
  if (plat::KernelHandle thread = plat::StartThread(body)) {
    // The handle is closed at once; the thread runs on its own and ends the run itself.
    plat::CloseKernelHandle(thread);
  } else {
    End();
  }
}

void ResetPostAuthCheck() { Renew(g_PostAuthCheck); }
