// Entry points that tell the adapter's identity and capabilities.
#include <cstring>

#include "dazedud/core/exports.h"
#include "dazedud/core/simulator.h"

using dz::Simulator;

namespace {

// What `read` answers for the current adapter, or 0 without an adapter.
template <typename Read>
std::int32_t AdapterValue(Read read) {
  // The adapter is looked up and `read` runs under this lock, since `lock` lives until the return
  // value has been computed.
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  const dz::AdapterDescription* adapter = sim.CurrentAdapter();
  // Without an adapter the answer is 0, the same as failure. So a 0 from the support queries below
  // means either no adapter or no support.
  return adapter ? read(*adapter) : 0;
}

// Copies a text into a caller's buffer of `size` bytes, cut to fit.
void CopyText(char* out, std::size_t size, const std::string& text) {
  // `size` must be at least 1. For example, with size 8 a 10-byte text copies 7 bytes and puts the
  // terminator at out[7], while a 5-byte text copies all 5 and ends at out[5].
  const std::size_t copied = text.size() < size ? text.size() : size - 1;
  std::memcpy(out, text.data(), copied);
  out[copied] = '\0';
}

}  // namespace

std::int32_t QEWL_GetCurrentDeviceModel(std::int32_t* pModel) {
  DZ_NOTE(QEWL_GetCurrentDeviceModel, (pModel));
  if (!pModel) return 0;
  return AdapterValue([pModel](const dz::AdapterDescription& a) {
    *pModel = a.deviceModel;
    return QEWL_ERROR_SUCCESS;
  });
}

std::int32_t QEWL_QueryMacAddrs(std::uint8_t* pMacAddress) {
  DZ_NOTE(QEWL_QueryMacAddrs, (pMacAddress));
  if (!pMacAddress) return 0;
  return AdapterValue([pMacAddress](const dz::AdapterDescription& a) {
    // Copies as many bytes as the adapter's address holds, so the caller's buffer must have room
    // for all of them.
    std::memcpy(pMacAddress, a.mac.data(), a.mac.size());
    return QEWL_ERROR_SUCCESS;
  });
}

std::int32_t QEWL_QueryCurrAddress(std::uint8_t* pMacAddress) {
  DZ_NOTE(QEWL_QueryCurrAddress, (pMacAddress));
  if (!pMacAddress) return 0;
  return AdapterValue([pMacAddress](const dz::AdapterDescription& a) {
    std::memcpy(pMacAddress, a.currentMac.data(), a.currentMac.size());
    return QEWL_ERROR_SUCCESS;
  });
}

std::int32_t QEWL_ReadDriverDesc(char* pBuffer, std::int32_t nBufferSize) {
  DZ_NOTE(QEWL_ReadDriverDesc, (pBuffer, nBufferSize));
  if (!pBuffer || nBufferSize <= 0) return 0;
  return AdapterValue([pBuffer, nBufferSize](const dz::AdapterDescription& a) {
    // The check above keeps nBufferSize positive, so the cast size is at least 1, as CopyText
    // needs.
    CopyText(pBuffer, static_cast<std::size_t>(nBufferSize), a.driverDesc);
    return QEWL_ERROR_SUCCESS;
  });
}

// Whether an ad hoc network the adapter starts may use WPA2 with AES.
std::int32_t QEWL_WlanIsAdhocSupportWPA2AES() {
  DZ_NOTE(QEWL_WlanIsAdhocSupportWPA2AES, ());
  return AdapterValue([](const dz::AdapterDescription& a) { return a.adHocWpa2Aes ? 1 : 0; });
}

std::int32_t QEWL_ReadDriverName(char* pBuffer) {
  DZ_NOTE(QEWL_ReadDriverName, (pBuffer));
  if (!pBuffer) return 0;
  return AdapterValue([pBuffer](const dz::AdapterDescription& a) {
    // The caller's buffer is taken to hold 260 bytes, so a longer driver name is cut to 259 bytes
    // plus the terminator.
    CopyText(pBuffer, 260, a.driverName);
    return QEWL_ERROR_SUCCESS;
  });
}

// Byte 0 the minor and byte 1 the major number (shown "major.minor").
std::int32_t QEWL_QueryFWVersion(std::uint32_t* pVersion) {
  DZ_NOTE(QEWL_QueryFWVersion, (pVersion));
  if (!pVersion) return 0;
  // firmwareVersion[0] is the major number and goes in byte 1. For example, {2, 5} gives 0x0205,
  // shown as 2.5.
  return AdapterValue([pVersion](const dz::AdapterDescription& a) {
    *pVersion = static_cast<std::uint32_t>(a.firmwareVersion[1]) |
                static_cast<std::uint32_t>(a.firmwareVersion[0]) << 8;
    return QEWL_ERROR_SUCCESS;
  });
}

// Byte 0 the major and byte 1 the minor number (shown "major.minor").
std::int32_t QEWL_QueryEEPROMVersion(std::uint32_t* pVersion) {
  DZ_NOTE(QEWL_QueryEEPROMVersion, (pVersion));
  if (!pVersion) return 0;
  // Unlike the firmware word, element 0 stays in byte 0. For example, {3, 1} gives 0x0103, shown
  // as 3.1.
  return AdapterValue([pVersion](const dz::AdapterDescription& a) {
    *pVersion = static_cast<std::uint32_t>(a.eepromVersion[0]) |
                static_cast<std::uint32_t>(a.eepromVersion[1]) << 8;
    return QEWL_ERROR_SUCCESS;
  });
}

std::int32_t QEWL_Is80211ASupport() {
  DZ_NOTE(QEWL_Is80211ASupport, ());
  // Each support query answers only 1 or 0, and 0 also when no adapter is present.
  return AdapterValue([](const dz::AdapterDescription& a) { return a.supports11a ? 1 : 0; });
}

std::int32_t QEWL_Is80211NSupport() {
  DZ_NOTE(QEWL_Is80211NSupport, ());
  return AdapterValue([](const dz::AdapterDescription& a) { return a.supports11n ? 1 : 0; });
}

std::int32_t QEWL_IsSupportAPMode() {
  DZ_NOTE(QEWL_IsSupportAPMode, ());
  return AdapterValue([](const dz::AdapterDescription& a) { return a.supportsApMode ? 1 : 0; });
}
