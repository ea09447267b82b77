/*
 * Decides from records alone when the agent's action queue may run, and whether the current link
 * differs from the profile enough to need a retry.
 */
#include "agent/connection_rules.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "app/debug_log.h"
#include "driver/profile_values.h"

namespace {

// Encryption codes of the status record: key absent.
constexpr std::int32_t kEncryNoKey = 2;
constexpr std::int32_t kEncryTkipNoKey = 5;
constexpr std::int32_t kEncryAesNoKey = 7;

}  // namespace

bool MayRunQueue(const ActionQueue& queue, const WLANPROFILE& actionProfile, bool runUnderWay,
                 bool promptShown) {
  if (queue.Empty() || runUnderWay) return false;
  // Example: a profile action at the front, a scan behind it, a GTC inner tunnel and password mode
  // 0 hold the queue. With a single action, or with mode 1, this rule does not apply.
  if (queue.Size() > 1 && queue.At(0).type == actionTypeProfile &&
      queue.At(1).type == actionTypeBssidListScan && actionProfile.enumTunnel == kInnerGtc &&
      actionProfile.nPasswordMode == 0) {
    return false;
  }
  return !promptShown;
}

bool RetryNeeded(const WLAN_STATUS& s, const WLANPROFILE& p, bool wpaCapable) {
  if (!wpaCapable) return false;
  if (s.status == 2) {
    DebugPrint(
        "[QeUI] CHideDlg::OnTimer() - wLanStatus.status is QeStatus_Disconnected, set bRetry as "
        "TRUE\n");
    return true;
  }
  if (std::all_of(std::begin(s.bssid), std::end(s.bssid), [](std::uint8_t b) { return b == 0; })) {
    return true;
  }
  // Both SSID lengths are capped at 32 bytes, and a zero length on either side skips this
  // comparison, so an empty SSID alone does not force a retry.
  const std::uint32_t profileLength = std::min<std::uint32_t>(p.SSID.SsidLength, 32);
  const std::uint32_t linkLength = std::min<std::uint32_t>(s.ssidLength, 32);
  if (profileLength && linkLength &&
      std::string_view(reinterpret_cast<const char*>(p.SSID.Ssid), profileLength) !=
          std::string_view(reinterpret_cast<const char*>(s.ssid), linkLength)) {
    return true;
  }
  if (static_cast<std::int32_t>(s.authMode) != p.enumAuthenMode) return true;
  const std::int32_t wanted = p.enumEncryStatus;
  const auto link = static_cast<std::int32_t>(s.encrypt);
  const bool matches =
      link == wanted || (wanted == kEncryNone && link == kEncryNoKey) ||
      (wanted == kEncryTkip &&
       (link == kEncryTkipNoKey || link == kEncryAes || link == kEncryAesNoKey)) ||
      (wanted == kEncryAes && link == kEncryAesNoKey);
  // Profiles with any other encryption code never retry on encryption. For example, a wanted TKIP
  // with a link of AES without a key counts as a match.
  return !matches && (wanted == kEncryNone || wanted == kEncryTkip || wanted == kEncryAes);
}
