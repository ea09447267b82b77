// Finding and choosing the adapter, and the card initialisation that
// brings the driver's operating mode, radio state, stored settings and
// stored connection into line.
#include <cstring>
#include <string_view>
#include <vector>

#include "agent/adapter_choice_dlg.h"
#include "agent/agent_globals.h"
#include "agent/agent_timers.h"
#include "agent/event_intake.h"
#include "agent/hide_dlg.h"
#include "app/debug_log.h"
#include "app/language_table.h"
#include "driver/adapter_additions.h"
#include "driver/api.h"
#include "driver/shared_state.h"
#include "platform/process.h"

namespace {

// Mode values as QEWL_QueryOPMode and QEWL_ReadOpMode return them.
constexpr std::int32_t OP_MODE_STATION = 0;
constexpr std::int32_t OP_MODE_AP = 1;
constexpr std::int32_t OP_MODE_APCLIENT = 2;

// The stride between records in the adapter buffer.
constexpr std::size_t kAdapterBytes = sizeof(ADAPTER_RECORD);
// More adapters than this in one machine is not believed.
constexpr std::uint32_t kMostAdapters = 64;

// The adapter list as the library fills it: a count, then the records.
struct AdapterList {
  // The first 4 bytes are the count word; records follow from byte 4.
  std::vector<std::uint8_t> bytes;
  std::int32_t count = 0;

  // For example, a buffer of 4 + 3 × kAdapterBytes holds 3 records.
  std::uint32_t Capacity() const {
    return static_cast<std::uint32_t>((bytes.size() - 4) / kAdapterBytes);
  }
  // No bounds check here; callers keep index below Capacity.
  ADAPTER_RECORD At(std::size_t index) const {
    ADAPTER_RECORD record;
    std::memcpy(&record, bytes.data() + 4 + index * kAdapterBytes, kAdapterBytes);
    return record;
  }
};

// The first call has room for one record. On BUFFER_TOO_SMALL, the leading word gives the count
// needed; it is capped at 64 and the buffer resized for a second call, whose result becomes count.
AdapterList ReadAdapterList() {
  AdapterList list;
  list.bytes.assign(4 + kAdapterBytes, 0);
  list.count = QEWL_GetAvailableAdapters(list.bytes.data(), 1);
  if (list.count == QEWL_ERROR_BUFFER_TOO_SMALL) {
    std::uint32_t needed = 0;
    std::memcpy(&needed, list.bytes.data(), sizeof needed);
    if (needed > kMostAdapters) needed = kMostAdapters;
    list.bytes.assign(4 + needed * kAdapterBytes, 0);
    list.count = QEWL_GetAvailableAdapters(list.bytes.data(), static_cast<std::int32_t>(needed));
  }
  return list;
}

std::string_view AdapterName(const ADAPTER_RECORD& adapter) {
  return BoundedText(adapter.chAdapterName, sizeof adapter.chAdapterName);
}

// Only the first byte of each text is cleared, which is enough for them to read as empty.
void ClearAdapterTexts(ADAPTER_RECORD& adapter) {
  adapter.chAdapterName[0] = '\0';
  adapter.chHardwareId[0] = '\0';
  adapter.chInstanceKey[0] = '\0';
  adapter.chExtraText[0] = '\0';
}

}  // namespace

// A count of zero or less also clears the stored adapter's texts and is returned as it stands. A
// failed select returns 0, the same as no adapter. On success, the library's count is returned
// unclamped.
int CHideDlg::DetectAdapter() {
  const DebugLogScope scope("CHideDlg::DetectAdapter");
  const AdapterList list = ReadAdapterList();
  DebugPrint("[QeUI] QEWL_GetAvailableAdapters() return adapter number = %d\n", list.count);
  if (list.count <= 0) {
    ClearAdapterTexts(DAZEDUD.adapter);
    return list.count;
  }
  // A count beyond the records the list holds is not read past.
  const std::size_t count =
      std::min<std::size_t>(static_cast<std::size_t>(list.count), list.Capacity());
  const std::string_view stored = AdapterName(DAZEDUD.adapter);
  // The choice is silent only for one adapter matching the stored name, or with no name stored. A
  // stored "A" with a single adapter "B" still opens the dialog.
  if (count == 1 && (stored.empty() || stored == AdapterName(list.At(0)))) {
    DAZEDUD.adapter = list.At(0);
  } else {
    std::vector<ADAPTER_RECORD> adapters;
    for (std::size_t i = 0; i < count; ++i) adapters.push_back(list.At(i));
    CAdapterChoiceDlg choice(adapters);
    // m_bDialogRunning holds timers and tray clicks off during the modal choice.
    m_bDialogRunning = true;
    choice.DoModal(GetHwnd());
    m_bDialogRunning = false;
    DAZEDUD.adapter = adapters[static_cast<std::size_t>(choice.SelectedIndex())];
  }
  if (QEWL_AdapterSelect(&DAZEDUD.adapter, qsCallBackFunc, GetHwnd()) != QEWL_ERROR_SUCCESS) {
    DebugPrint("[QeUI] QEWL_AdapterSelect() return NOT QEWL_ERROR_SUCCESS!\n");
    return 0;
  }
  return list.count;
}

void CHideDlg::InitCard(bool bShowUI) {
  const DebugLogScope scope("CHideDlg::InitCard");
  // The switch of the configuration tool asks for a card initialisation of
  // its own while this one runs: that inner call returns at once, and this
  // run is the one that counts.
  if (m_bInitCardRunning) return;
  m_bInitCardRunning = true;
  // This may switch the adapter manager, which can call InitCard again; the guard above makes that
  // inner call return at once.
  CheckConfigToolForXP();
  const std::int32_t os = QEWL_GetWinOS();
  // The library is released when the system manages the adapter on a system below 10 and the
  // adapter is WPA capable.
  if (os < 10 && QEWL_IsZeroConfig() == 2 && QEWL_IsWpaCapable()) {
    DebugPrint("[QeUI] Is ZeroConfig, call QEWL_Release()\n");
    QEWL_Release();
  }
  QEWL_RunOnceInitConfigTxBurst();
  ApplyOperatingMode();

  // The flag holds timers and tray clicks while the country check runs.
  m_bDialogRunning = true;
  QEWL_VerifyCountryRegion();
  m_bDialogRunning = false;

  const std::int32_t radio = QEWL_ReadRadioStatus();
  DebugPrint("[QeUI] QEWL_ReadRadioStatus() return %d, call QEWL_SetAndWriteRadioState(%d)\n",
             radio, radio);
  // The radio state read from the driver is written back through QEWL_SetAndWriteRadioState.
  QEWL_SetAndWriteRadioState(radio);
  // The window is opened before the survey refresh below, which needs its site survey page.
  if (bShowUI) ShowConfigUI();

  if (QEWL_IsZeroConfig() != 2) {
    if (radio && HasConfigWindow()) {
      DebugPrint("[QeUI] SW Radio ON, call ForceUpdateBssidList()\n");
      if (SiteSurveyPort* survey = m_pQeUI->SiteSurvey()) survey->ForceUpdateBssidList();
    }
    WLAN_STATUS status{};
    QEWL_QueryWLANStatus(&status, WLAN_STATUS_SELECTOR{});
    bool reapply = false;
    // Status 3 is logged as connected. Without it, settings are always re-applied; when connected,
    // only if the adapter is WPA capable.
    if (status.status != 3) {
      DebugPrint("[QeUI] wLanStatus.status is not QeStatus_Connected\n");
      reapply = true;
    } else {
      reapply = QEWL_IsWpaCapable() == 1;
    }
    // From system 10 up, settings are applied without connecting, and the reconnect timer does the
    // connecting after 4 seconds. Older systems connect at once.
    if (reapply && os >= 10) {
      DebugPrint("[QeUI] call InitCard_SetOidFromReg(), bSetAdvance = TRUE, bConnect = FALSE\n");
      InitCard_SetOidFromReg(true, false);
      DebugPrint("[QeUI] call SetTimer(), TIMER_HIDE_DLG_RECONNECT, 4sec\n");
      m_nReconnectTimer = plat::SetTimer(GetHwnd(), TIMER_HIDE_DLG_RECONNECT, 4000);
    } else if (reapply) {
      DebugPrint("[QeUI] call InitCard_SetOidFromReg(), bSetAdvance = TRUE, bConnect = TRUE\n");
      InitCard_SetOidFromReg(true, true);
    }
    if (radio) {
      DebugPrint("[QeUI] SW Radio ON, call RescanBssidList()\n");
      RescanBssidList();
    }
  }
  DebugPrint("[QeUI] call SetTimer(), TIMER_HIDE_DLG_WPS_HW_PBC, 1sec\n");
  // The WPS push-button poll is armed on every initialisation, even when the system manages the
  // adapter.
  ArmTimer(TIMER_HIDE_DLG_WPS_HW_PBC, 1000);
  // Nothing above returns early, so the guard is always released.
  m_bInitCardRunning = false;
}

bool CHideDlg::ApplyOperatingMode() {
  // Below system 12, the adapter is forced into station mode and "CardPick.exe ICS_DOWN" runs
  // hidden. A set result whose low byte is zero is only logged.
  if (QEWL_GetWinOS() < 12) {
    if (QEWL_QueryOPMode() == OP_MODE_STATION) {
      DebugPrint("[QeUI] QEWL_QueryOPMode() is OP_MODE_STATION\n");
      return true;
    }
    DebugPrint(
        "[QeUI] QEWL_QueryOPMode() is not OP_MODE_STATION, call "
        "QEWL_SetAndWriteOPMode(OP_MODE_STATION)\n");
    const std::int32_t set = QEWL_SetAndWriteOPMode(OP_MODE_STATION);
    DebugPrint("[QeUI] WinExec: \"CardPick.exe\" \"ICS_DOWN\"\n");
    plat::RunProgram("\"CardPick.exe\" ICS_DOWN", SW_HIDE);
    if ((set & 0xFF) == 0) DebugPrint("[QeUI] QEWL_SetAndWriteOPMode() return FALSE\n");
    return true;
  }
  const std::int32_t stored = QEWL_ReadOpMode();
  DebugPrint("[QeUI] QEWL_ReadOpMode() return value = %d\n", stored);
  const std::int32_t driver = QEWL_QueryOPMode();
  DebugPrint("[QeUI] QEWL_QueryOPMode() return value = %d\n", driver);
  // The driver's mode wins and is stored, so the stored and driver modes agree afterwards.
  if (stored != driver) {
    DebugPrint(
        "[QeUI] QEWL_ReadOpMode() and QEWL_QueryOPMode() return values are different, call "
        "QEWL_SetAndWriteOPMode()\n");
    QEWL_SetAndWriteOPMode(driver);
  }
  if (driver == OP_MODE_STATION) {
    DebugPrint("[QeUI] Driver OP Mode is OP_MODE_STATION\n");
    DebugPrint("[QeUI] Set m_bHideAPButton as TRUE\n");
    m_bHideAPButton = true;
    // Leaving AP or AP-client mode stops the hosted network and its connection sharing.
    if (stored == OP_MODE_AP || stored == OP_MODE_APCLIENT) {
      DebugPrint("[QeUI] call QEWL_HostedNetworkStopUsing() and QEWL_HostedNetworkStopICS()\n");
      QEWL_HostedNetworkStopUsing();
      QEWL_HostedNetworkStopICS();
    }
  } else if (driver == OP_MODE_AP || driver == OP_MODE_APCLIENT) {
    DebugPrint("[QeUI] Driver OP Mode is OP_MODE_APCLIENT or OP_MODE_AP\n");
    m_bHideAPButton = false;
    EXTAP_CONFIG config{};
    // If the AP configuration can't be read, the AP button stays shown and nothing is set up.
    if (QEWL_ReadExtAPConfig(&config) == QEWL_ERROR_SUCCESS) {
      DebugPrint("[QeUI] QEWL_ReadExtAPConfig() return QEWL_ERROR_SUCCESS\n");
      if (QEWL_HostedNetworkSetup(config) == QEWL_ERROR_SUCCESS) {
        DebugPrint(
            "[QeUI] QEWL_HostedNetworkSetup() return QEWL_ERROR_SUCCESS, call "
            "QEWL_HostedNetworkStartICS\n");
        QEWL_HostedNetworkStartICS();
      } else {
        DebugPrint(
            "[QeUI] QEWL_HostedNetworkSetup() return not QEWL_ERROR_SUCCESS, set m_bHideAPButton "
            "as TRUE, call QEWL_SetAndWriteOPMode(OP_MODE_STATION)\n");
        // A failed hosted-network setup hides the button again, returns to station mode and tells
        // the user.
        m_bHideAPButton = true;
        QEWL_SetAndWriteOPMode(OP_MODE_STATION);
        ShowMessageDialog(g_Language.IDS_MSG_SWITCH_APCLIENT_MODE_FAIL.c_str());
      }
    }
  }
  return true;
}

void CHideDlg::CheckConfigToolForXP() {
  const DebugLogScope scope("CHideDlg::CheckConfigToolForXP");
  // Only from system 7 up, and only when the run-once check doesn't return 1: selection 0 hands
  // the adapter to the system unless it already manages it, and any other value takes it back when
  // it does. selection starts at 1, so a call that doesn't set it reclaims the adapter.
  if (QEWL_GetWinOS() >= 7) {
    std::int32_t selection = 1;
    if (QEWL_RunOnceInitConfigTool(&selection) != 1) {
      DebugPrint("[QeUI] QEWL_RunOnceInitConfigTool() return not QEWL_ERROR_SUCCESS\n");
      const bool managedBySystem = QEWL_IsZeroConfig() == 2;
      if (selection == 0) {
        if (!managedBySystem) {
          DebugPrint("[QeUI] ConfigToolSelect is 0, call OnTraySwitchZeroConfig()\n");
          OnTraySwitchZeroConfig();
        }
      } else if (managedBySystem) {
        if (selection == 1) {
          DebugPrint("[QeUI] ConfigToolSelect is 1, call OnTraySwitchQeconfig()\n");
        } else {
          DebugPrint("[QeUI] ConfigToolSelect is neither 0 nor 1, call OnTraySwitchQeconfig()\n");
        }
        OnTraySwitchQeconfig();
      }
    }
  }
}

void CHideDlg::InitCard_SetOidFromReg(bool bSetAdvance, bool bConnect) {
  const DebugLogScope scope("CHideDlg::InitCard_SetOidFromReg");
  // Nothing happens while auto-connect is off, not even clearing the current profile.
  if (!G_bAllowAutoConnect) return;
  *g_pCurrentProfile = WLANPROFILE{};
  std::int32_t wpsFlag = 0;
  QEWL_ReadWPSFlag(&wpsFlag);
  WPS_CONFIG wpsConfig{};
  WPS_CREDENTIAL_TABLE wpsTable{};
  QEWL_ReadWPSProfile(&wpsConfig, &wpsTable);

  // Adapter settings are read before the profile, but added to it only after it has been read.
  const AdapterAdditions additions = ReadAdapterAdditions(bSetAdvance);
  if (ProfilePagePort* profiles = WindowPort(&ConfigWindow::ProfilePage)) {
    profiles->ClearActiveProfile();
  }

  if (wpsFlag) {
    DebugPrint("[QeUI] WPS flag is TRUE\n");
    // The table is read again before connecting. With WPS credentials, the profile path and the
    // settings are skipped. With a WPS flag but no credentials, or when the system manages the
    // adapter, the empty profile falls through, and InsertAction rejects it for lacking SSID and
    // BSSID.
    if (wpsTable.count > 0 && QEWL_IsZeroConfig() != 2) {
      WPS_CONFIG again{};
      wpsTable = WPS_CREDENTIAL_TABLE{};
      QEWL_ReadWPSProfile(&again, &wpsTable);
      if (wpsTable.count > 0) {
        ConnectNextWpsCredential(wpsTable);
        DebugPrint("[QeUI] call SetTimer(), TIMER_HIDE_DLG_WPS_ROTATE, %ums\n",
                   WpsRotatePeriodMs());
        ArmTimer(TIMER_HIDE_DLG_WPS_ROTATE, WpsRotatePeriodMs());
      }
      return;
    }
  } else {
    ReadActiveProfile();
  }

  additions.AddTo(*g_pCurrentProfile);
  if (bConnect) {
    DebugPrint("[QeUI] bConnect is TRUE\n");
    DebugPrint("[QeUI] Insert profile type action!\n");
    if (InsertAction(actionTypeProfile, g_pCurrentProfile)) ActionExec();
  }
}

// With an empty active name, the page is told there is no active profile; the profile data is
// still read under that name.
void CHideDlg::ReadActiveProfile() {
  DebugPrint("[QeUI] WPS flag is FALSE\n");
  DebugPrint("[QeUI] call QEWL_ReadActiveProfileName()\n");
  char name[128] = {};
  QEWL_ReadActiveProfileName(name);
  DebugPrint("[QeUI] call QEWL_ReadProfileData()\n");
  QEWL_ReadProfileData(g_pCurrentProfile, name);
  if (ProfilePagePort* profiles = WindowPort(&ConfigWindow::ProfilePage)) {
    const std::string_view active = BoundedText(name, sizeof name);
    profiles->SetActiveProfile(!active.empty(), active);
    DebugPrint(
        "[QeUI] m_pPageProfileDlg->m_bActiveProfile = %d, m_pPageProfileDlg->m_strProfile = "
        "%.*s\n",
        active.empty() ? 0 : 1, PrintLength(active), active.data());
  }
}
