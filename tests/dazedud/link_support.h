// Connecting through the library the way the agent does: a callback that
// records what the library tells it and answers its requests, the
// adapter selection that registers it, and profile records.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "driver/api.h"
#include "driver/binding.h"
#include "platform/clock.h"
#include "tests/support/app_machine.h"

namespace qe::test {

struct Heard {
  std::uint32_t code = 0;
  std::vector<std::uint8_t> data;
  std::thread::id thread;
  std::int64_t atMs = 0;  // on the machine's clock
};

// The agent's end of the callback. It answers a password request with
// the password set here (an empty one by default), a PAC request with the
// library's own PAC for the identity, and keeps the PACs it is handed, as
// the agent does.
class Listener {
 public:
  static void Callback(std::uint32_t code, void* data, char* reply) {
    Heard heard{code & 0xFF, {}, std::this_thread::get_id(),
                static_cast<std::int64_t>(plat::GetUtcFileTime() / 10000)};
    const std::size_t size = DataSize(heard.code);
    if (data && size) {
      const auto* bytes = static_cast<const std::uint8_t*>(data);
      heard.data.assign(bytes, bytes + size);
    }
    if (heard.code == 20) {
      std::lock_guard guard(Mutex());
      NewPassword().copy(reply, 127);
    } else if (heard.code == 23) {
      QEWL_FastPacLoad(reply, 256, "", 1);
    } else if (heard.code == 2) {
      PAC_RECORD pac;
      std::memcpy(&pac, data, sizeof pac);
      QEWL_FastPacSave(&pac, "", "");
    }
    std::lock_guard guard(Mutex());
    Log().push_back(std::move(heard));
  }

  static void Reset() {
    std::lock_guard guard(Mutex());
    Log().clear();
    NewPassword().clear();
  }
  static void AnswerPasswordRequestWith(const std::string& password) {
    std::lock_guard guard(Mutex());
    NewPassword() = password;
  }
  static std::vector<Heard> Events() {
    std::lock_guard guard(Mutex());
    return Log();
  }
  // The codes heard so far, and forgets them.
  static std::vector<std::uint32_t> TakeCodes() {
    std::lock_guard guard(Mutex());
    std::vector<std::uint32_t> codes;
    for (const Heard& heard : Log()) codes.push_back(heard.code);
    Log().clear();
    return codes;
  }

 private:
  static std::size_t DataSize(std::uint32_t code) {
    switch (code) {
      case 2: return 1040;
      case 21: return 128;
      case 25: return 4;
      case 26: return 1024;
      default: return 0;
    }
  }
  static std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
  }
  static std::vector<Heard>& Log() {
    static std::vector<Heard> log;
    return log;
  }
  static std::string& NewPassword() {
    static std::string password;
    return password;
  }
};

// Selects the first adapter the library reports, registering the listener.
inline bool SelectFirstAdapter() {
  std::vector<std::uint8_t> buffer(4 + 4 * sizeof(ADAPTER_RECORD));
  if (QEWL_GetAvailableAdapters(buffer.data(), 4) < 1) return false;
  ADAPTER_RECORD adapter;
  std::memcpy(&adapter, buffer.data() + 4, sizeof adapter);
  return QEWL_AdapterSelect(&adapter, &Listener::Callback, nullptr) == QEWL_ERROR_SUCCESS;
}

// Loads a scenario, binds the library as the program does and selects its
// first adapter with the listener; false when any step fails.
inline bool StartLibrary(AppMachine& machine, std::string_view scenario) {
  Listener::Reset();
  machine.LoadScenario(scenario);
  if (!BindDriverApi(AppMachine::kLibraryPath)) return false;
  QEWL_Initial("Qentra", nullptr);
  return SelectFirstAdapter();
}

inline WLAN_STATUS QueryStatus() {
  WLAN_STATUS status{};
  QEWL_QueryWLANStatus(&status, WLAN_STATUS_SELECTOR{});
  return status;
}

inline std::string StatusSsid(const WLAN_STATUS& s) {
  return std::string(reinterpret_cast<const char*>(s.ssid), std::min<std::uint32_t>(s.ssidLength, 32));
}

// Profile codes: authentication 0 open, 1 shared, 4 WPA-PSK, 6 WPA2,
// 7 WPA2-PSK; encryption 0 WEP, 1 none, 4 TKIP, 6 AES.
inline WLANPROFILE Profile(const std::string& ssid, std::int32_t auth, std::int32_t encryption) {
  WLANPROFILE p{};
  p.SSID.SsidLength = static_cast<std::uint32_t>(ssid.size());
  std::memcpy(p.SSID.Ssid, ssid.data(), ssid.size());
  p.enumNetworkType = 1;
  p.enumAuthenMode = auth;
  p.enumEncryStatus = encryption;
  p.wepDefaultKey = 1;
  std::strcpy(p.strProfileName, "Test Profile");
  p.nProfileID = 1;
  return p;
}

// A pass phrase (type 1) or 64 hexadecimal digits (type 0).
inline WLANPROFILE WithPsk(WLANPROFILE p, const std::string& key, bool passphrase = true) {
  std::memcpy(p.chPskKey, key.data(), std::min<std::size_t>(key.size(), 64));
  p.nPskKeyLen = static_cast<std::int32_t>(key.size());
  p.nPskKeyType = passphrase ? 1 : 0;
  return p;
}

// Key `index` (1-4) as hexadecimal digits or ASCII text, and transmit key.
inline WLANPROFILE WithWepKey(WLANPROFILE p, std::int32_t index, const std::string& key,
                              bool ascii) {
  char(*const keys[])[64] = {&p.WEPKey1, &p.WEPKey2, &p.WEPKey3, &p.WEPKey4};
  std::int32_t* const types[] = {&p.WEPKey1Type, &p.WEPKey2Type, &p.WEPKey3Type, &p.WEPKey4Type};
  std::strncpy(*keys[index - 1], key.c_str(), 63);
  *types[index - 1] = ascii ? 1 : 0;
  p.wepDefaultKey = index;
  return p;
}

// 802.1X: method (0 PEAP, 1 TLS, 2 TTLS, 3 EAP-FAST, 4 MD5, 5 LEAP) with
// its inner method (26 MS-CHAP v2) and the user's credentials.
inline WLANPROFILE WithEap(WLANPROFILE p, std::int32_t method, const std::string& identity,
                           const std::string& password, std::int32_t inner = 26) {
  p.b8021X = 1;
  p.enumAuthenProtocol = method;
  p.enumTunnel = inner;
  p.enumProvisioningTunnel = inner;
  p.nPasswordMode = 1;
  std::strncpy(p.chID, identity.c_str(), 127);
  std::strncpy(p.chPassword, password.c_str(), 127);
  return p;
}

}  // namespace qe::test
