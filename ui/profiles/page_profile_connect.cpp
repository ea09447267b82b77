// The profile page and the connection: it hands the active profile to the
// agent (SetOidFromReg) and marks the active profile's row with its state.
#include <algorithm>
#include <cstring>
#include <memory>

#include "agent/agent_messages.h"
#include "app/debug_log.h"
#include "driver/adapter_additions.h"
#include "driver/api.h"
#include "driver/profile_values.h"
#include "driver/shared_state.h"
#include "ui/profiles/page_profile_dlg.h"
#include "ui/profiles/profile_list_rules.h"

namespace {

bool IsZero(const std::uint8_t (&mac)[6]) {
  return std::all_of(std::begin(mac), std::end(mac), [](std::uint8_t b) { return b == 0; });
}

}  // namespace

// The stored profile is read into the record first; what the adapter's own
// settings add (the CCX word, the advanced settings) goes in after it, so
// that the read does not overwrite it. With WPS in use the agent connects
// the WPS credentials itself: no profile is queued.
void CPageProfileDlg::SetOidFromReg(bool bSetAdvance) {
  const DebugLogScope scope("CPageProfileDlg::SetOidFromReg");
  m_actionProfile = WLANPROFILE{};
  m_bActiveProfile = false;
  std::int32_t wpsFlag = 0;
  QEWL_ReadWPSFlag(&wpsFlag);
  const auto wpsConfig = std::make_unique<WPS_CONFIG>();
  const auto wpsTable = std::make_unique<WPS_CREDENTIAL_TABLE>();
  QEWL_ReadWPSProfile(wpsConfig.get(), wpsTable.get());

  const AdapterAdditions additions = ReadAdapterAdditions(bSetAdvance);
  if (wpsFlag != 0) return;

  DebugPrint("[QeUI] WPS flag is FALSE\n");
  DebugPrint("[QeUI] call QEWL_ReadActiveProfileName()\n");
  char name[128] = {};
  QEWL_ReadActiveProfileName(name);
  DebugPrint("[QeUI] call QEWL_ReadProfileData()\n");
  QEWL_ReadProfileData(&m_actionProfile, name);
  m_bActiveProfile = !BoundedText(name, sizeof name).empty();
  DebugPrint("[QeUI] m_bActiveProfile = %d\n", m_bActiveProfile ? 1 : 0);

  additions.AddTo(m_actionProfile);
  ACTION_DATA action;
  if (!ACTION_DATA::Make(actionTypeProfile, &m_actionProfile, action)) return;
  m_actionPending = std::move(action);
  DebugPrint("[QeUI] SendMessage to insert profile type action!\n");
  SendToWindow(ACTION_INSERT_EXEC, SEND_BY_PROFILE_DLG, 0);
}

std::optional<ACTION_DATA> CPageProfileDlg::TakePendingAction() {
  std::optional<ACTION_DATA> action = std::move(m_actionPending);
  m_actionPending.reset();
  return action;
}

// The active row is marked connected only while the adapter is associated
// with the profile's network: its SSID (when it names one) matched over its
// whole length and, for an ad hoc profile, its channel.
void CPageProfileDlg::UpdateActiveMark() {
  const int row = ActiveRow();
  if (row < 0) return;
  if (QEWL_GetWinOS() >= 10 && DAZEDUD.ActiveProfileIcon != 1) return;
  const ProfileListRow& active = m_rows[static_cast<std::size_t>(row)];
  WLAN_STATUS status{};
  WLAN_STATUS_SELECTOR selector{};
  selector.flags[1] = 1;
  QEWL_QueryWLANStatus(&status, selector);
  std::int32_t wpsFlag = 0;
  QEWL_ReadWPSFlag(&wpsFlag);

  bool connected = status.status == 3 && !IsZero(status.bssid) && m_bActiveProfile &&
                   wpsFlag == 0;
  if (connected && !active.ssid.empty()) {
    connected = active.ssid.size() == status.ssidLength &&
                std::memcmp(active.ssid.data(), status.ssid, active.ssid.size()) == 0;
  }
  if (connected && active.networkType == kNetworkAdHoc) {
    WLANPROFILE profile{};
    QEWL_ReadProfileData(&profile, active.name.c_str());
    connected = QEWL_FrequencyToChannel(static_cast<std::uint32_t>(profile.lFreq)) ==
                QEWL_FrequencyToChannel(status.frequency);
  }
  SetIconState(row, connected ? 0 : 1);
}

void CPageProfileDlg::SetIconState(int row, int state) {
  // The page checks the mark every few seconds; the list is drawn again
  // only when it moves or changes.
  bool changed = false;
  for (std::size_t index = 0; index < m_rows.size(); ++index) {
    const int wanted = static_cast<int>(index) == row ? state : -1;
    changed = changed || m_rows[index].iconState != wanted;
    m_rows[index].iconState = wanted;
  }
  if (changed) plat::ControlObject<CVirtualListCtrl>(Item(IDC_PROFILE_LIST))->RedrawVisibleRows();
}
