// After an apply of the Advanced page that changed the band, a country
// region or the 802.11n setting, the adapter has dropped its association:
// the window reconnects the agent's current connection.
#include <cstring>

#include "agent/agent_messages.h"
#include "agent/hide_dlg.h"
#include "app/debug_log.h"
#include "app/delay_time.h"
#include "driver/api.h"
#include "ui/profiles/page_profile_dlg.h"
#include "ui/radio/page_advance_dlg.h"
#include "ui/window/qeui_dlg.h"

namespace {

CPageAdvanceDlg* AdvancePage(CResizeDlg* page) { return dynamic_cast<CPageAdvanceDlg*>(page); }

}  // namespace

void CQeUI2008Dlg::ReconnectAfterApply() {
  CPageAdvanceDlg* advance = AdvancePage(PageOf(BTN_ADVANCE));
  if (!advance || !advance->m_bAdvanceChanged || !m_pAgent || !m_pAgent->m_pActionProfile) return;
  const WLANPROFILE current = *m_pAgent->m_pActionProfile;
  DebugPrint("[QeUI] call QEWL_Disassociate()\n");
  QEWL_Disassociate();
  DebugPrint("[QeUI] call DelayTime(100)\n");
  DelayTime(100);

  ACTION_DATA pending;
  if (QEWL_IsZeroConfig() != 2) {
    ACTION_DATA::Make(actionTypeProfile, &current, pending);
    advance->m_actionPending = pending;
    if (current.bBssid == 1) {
      m_bSwitchCountryConnect = true;
      DebugPrint("[QeUI] Switch country region, do scan before connect BSSID!\n");
      if (SiteSurveyPort* survey = SiteSurvey()) survey->ClickRescan();
    } else {
      plat::PostMessage(m_pAgent->GetHwnd(), ACTION_INSERT_EXEC, SEND_BY_ADVANCE_DLG, 0);
    }
    return;
  }
  // The operating system's own service manages the adapter: connect by
  // BSSID or by SSID, with the record that goes with the action's type.
  if (current.bBssid == 1) {
    ACTION_DATA::Make(actionTypeBSSID, current.BSSID, pending);
  } else if (current.SSID.SsidLength != 0) {
    ACTION_DATA::Make(actionTypeSSID, &current.SSID, pending);
  } else {
    QN_802_11_SSID empty{};
    empty.SsidLength = sizeof empty.Ssid;
    DebugPrint("[QeUI] call QEWL_SetSSID()\n");
    QEWL_SetSSID(empty);
    CCX2_CONTROL ccx{0};
    if (QEWL_ReadCCX2Cont(&ccx)) QEWL_SetCCXInfo(1, ccx);
    return;
  }
  advance->m_actionPending = pending;
  plat::SendMessage(m_pAgent->GetHwnd(), ACTION_INSERT_EXEC, SEND_BY_ADVANCE_DLG, 0);
}

bool CQeUI2008Dlg::TakePendingAction(int sender, ACTION_DATA& action) {
  if (sender == SEND_BY_PROFILE_DLG) {
    auto* profiles = dynamic_cast<CPageProfileDlg*>(PageOf(BTN_PROFILE));
    std::optional<ACTION_DATA> pending = profiles ? profiles->TakePendingAction() : std::nullopt;
    if (!pending) return false;
    action = *std::move(pending);
    return true;
  }
  if (sender != SEND_BY_ADVANCE_DLG) return false;
  CPageAdvanceDlg* advance = AdvancePage(PageOf(BTN_ADVANCE));
  if (!advance || !advance->m_actionPending) return false;
  action = *std::move(advance->m_actionPending);
  advance->m_actionPending.reset();
  return true;
}
