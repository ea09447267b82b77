// The site survey page's state on every tick: which buttons the user may
// press and which row is the network the adapter is connected to.
#include <algorithm>
#include <cstring>

#include "agent/agent_globals.h"
#include "agent/hide_dlg.h"
#include "driver/api.h"
#include "driver/records/status.h"
#include "driver/shared_state.h"
#include "ui/survey/page_site_survey_dlg.h"
#include "ui/survey/scan_complete.h"

namespace {

// The status value that counts as connected to a network; any other value leaves no row marked.
constexpr std::uint32_t kConnected = 3;
constexpr std::size_t kSsidBytes = 32;

// True only when all six bytes are zero; a connected status with an all-zero BSSID never counts
// towards a rescan.
bool IsZero(const std::uint8_t (&mac)[6]) {
  return std::all_of(std::begin(mac), std::end(mac), [](std::uint8_t b) { return b == 0; });
}

// Caps the view at 32 bytes whatever the length field says, so a length of 40 still yields at most
// 32 characters.
std::string_view SsidOf(const std::uint8_t* bytes, std::uint32_t length) {
  return {reinterpret_cast<const char*>(bytes), std::min<std::size_t>(length, kSsidBytes)};
}

// The SSID the connected row must have: the link's when the agent's
// current connection names an SSID or WPS made it; else the active
// profile's (empty: any).
std::string ExpectedSsid(const WLAN_STATUS& status) {
  // Starts at 0 so that, unless the read stores 1, the WPS branch is not taken.
  std::int32_t wpsFlag = 0;
  QEWL_ReadWPSFlag(&wpsFlag);
  // Both pointers are checked before the profile's SSID length is read; without an agent or an
  // action profile this test is false.
  const bool bySsid = g_pHideDlg && g_pHideDlg->m_pActionProfile &&
                      g_pHideDlg->m_pActionProfile->SSID.SsidLength > 0;
  if (bySsid || wpsFlag == 1) return std::string(SsidOf(status.ssid, status.ssidLength));
  // Zero-filled so that a read which writes no name leaves an empty string, and the function
  // returns empty: any SSID then passes.
  char name[128] = {};
  QEWL_ReadActiveProfileName(name);
  WLANPROFILE profile{};
  if (name[0] == '\0' || !QEWL_ReadProfileData(&profile, name)) return {};
  return std::string(SsidOf(profile.SSID.Ssid, profile.SSID.SsidLength));
}

}  // namespace

// Each test refuses a selection the adapter or system cannot take: classes 1 to 5 need WPA
// capability, 6 and 7 need WAPI support, class 3 is refused when the OS value is 10 or more, and
// from OS value 12 a nonzero operation mode refuses selected mode 0.
bool CPageSiteSurveyDlg::SelectionJoinable() const {
  const int cls = m_nSelectedClass;
  if (cls >= 1 && cls <= 5 && QEWL_IsWpaCapable() == 0) return false;
  if ((cls == 6 || cls == 7) && DAZEDUD.SupportWAPI == 0) return false;
  const std::int32_t os = QEWL_GetWinOS();
  if (cls == 3 && os >= 10) return false;
  if (os >= 12 && QEWL_QueryOPMode() != 0 && m_nSelectedMode == 0) return false;
  return true;
}

void CPageSiteSurveyDlg::UpdateButtons() {
  const bool newer = QEWL_GetWinOS() >= 10;
  const bool manageable = newer ? QEWL_CheckMSConfigService() != 0 : QEWL_IsZeroConfig() != 2;
  // m_bWapiConnecting still holds the previous tick's value here, so the test below sees the end
  // of a WAPI connection on exactly one tick and starts one scan for it.
  const bool wapiConnecting = QEWL_IsWAPIConnecting() == 1;
  if (wapiConnecting) m_bRescan = false;
  if (m_bWapiConnecting && !wapiConnecting) {
    m_bRescan = true;
    QEWL_SiteSurveyScan(FuncScanFinished);
  }
  m_bWapiConnecting = wapiConnecting;

  const bool radioOn = QEWL_ReadRadioStatus() != 0;
  // The scan and sort controls go grey while the radio is off or a rescan is pending.
  const bool scanControls = radioOn && !m_bRescan;
  for (int id : {IDC_RESCAN, IDC_SORT_SSID, IDC_SORT_CHANNEL, IDC_SORT_SIGNAL, IDC_SORT_SSID_TEXT,
                 IDC_SORT_CHANNEL_TEXT, IDC_SORT_SIGNAL_TEXT, IDC_SHOW_DBM}) {
    plat::EnableWindow(Item(id), scanControls);
  }
  // A list whose only row is the placeholder counts as empty, so Connect and Add Profile stay off
  // while a scan starts.
  const bool hasRows = List().GetRowCount() > 0 && !(m_rows.size() == 1 && m_rows[0].placeholder);
  const bool joinable = manageable && scanControls && hasRows && SelectionJoinable();
  const bool addAllowed =
      QEWL_DetectUserAdmin() != 0 || QEWL_IsAllowStandardUserSetProfile() == 1;
  plat::EnableWindow(Item(IDC_CONNECT), joinable);
  plat::EnableWindow(Item(IDC_ADD_PROFILE), joinable && addAllowed);
}

// Walks the rows for one whose BSSID, infrastructure mode and frequency match the link. The index
// of the last such row is kept even when its SSID differs, so the row is still marked; the walk
// stops at the first row whose SSID also passes.
CPageSiteSurveyDlg::ConnectedRow CPageSiteSurveyDlg::FindConnectedRow(
    const WLAN_STATUS& status) const {
  const std::string expected = ExpectedSsid(status);
  ConnectedRow found;
  for (std::size_t index = 0; index < m_rows.size(); ++index) {
    const SurveyRow& row = m_rows[index];
    // A placeholder row has no entry bytes, so Entry() must not be called for it.
    if (row.placeholder) continue;
    const BSS_ENTRY& entry = row.Entry();
    if (std::memcmp(entry.MacAddress, status.bssid, sizeof status.bssid) != 0 ||
        entry.InfrastructureMode != status.networkType || entry.DSConfig != status.frequency) {
      continue;
    }
    found.row = static_cast<int>(index);
    // Both SSIDs are cut to 32 bytes: equal over the longer length means equal.
    found.ssidPassed = expected.empty() || row.ssid.empty() || row.ssid == expected;
    if (found.ssidPassed) break;
  }
  return found;
}

void CPageSiteSurveyDlg::MarkConnectedRow() {
  WLAN_STATUS status{};
  WLAN_STATUS_SELECTOR selector{};
  selector.flags[1] = 1;
  // Only the second flag of the selector is set before the status is queried.
  QEWL_QueryWLANStatus(&status, selector);
  const bool radioOn = QEWL_ReadRadioStatus() != 0;
  const bool connected = status.status == kConnected && radioOn;
  const ConnectedRow found = connected ? FindConnectedRow(status) : ConnectedRow{};
  // All marks are cleared first, so at most one row is marked after each tick.
  for (SurveyRow& row : m_rows) row.connected = false;
  if (found.row >= 0) m_rows[static_cast<std::size_t>(found.row)].connected = true;
  // Ticks on which the adapter is connected to a real BSSID but no row has its SSID are counted;
  // on the kMissingTicksBeforeRescan-th such tick the counter resets and a rescan runs.
  if (connected && !IsZero(status.bssid) && !found.ssidPassed) {
    if (++m_nMissingConnectedTicks >= kMissingTicksBeforeRescan) {
      m_nMissingConnectedTicks = 0;
      OnRescan();
    }
  }
  // With the radio off the list is emptied, not just unmarked.
  if (!radioOn) {
    m_rows.clear();
    List().SetRowCount(0);
  }
  List().RedrawVisibleRows();
}
