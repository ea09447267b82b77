// Handing the adapter to the operating system's configuration service and
// taking it back.
#include <cstring>

#include "agent/event_intake.h"
#include "agent/hide_dlg.h"
#include "agent/zero_config_service.h"
#include "app/debug_log.h"
#include "driver/api.h"
#include "driver/shared_state.h"
#include "platform/thread.h"

namespace {

// The adapter's own infrastructure-mode request, and its HT PHY request.
constexpr std::uint32_t QN_OID_802_11_INFRASTRUCTURE_MODE = 0x0D810108;
constexpr std::uint32_t QN_OID_HT_PHYMODE = 0x0DF1013B;

// Copies the stored transmit setting field by field into the OID's layout. BW is the exception: it
// is always 1, whatever is stored.
HT_PHY_MODE HtPhyModeOf(TRANSMIT_SETTING setting) {
  HT_PHY_MODE mode{};
  mode.PhyMode = static_cast<std::int32_t>(setting.PhyMode());
  mode.TRANSNO = static_cast<std::uint8_t>(setting.TRANSNO());
  mode.HTMODE = static_cast<std::uint8_t>(setting.HTMODE());
  mode.EXTCHA = static_cast<std::uint8_t>(setting.EXTCHA());
  mode.MCS = static_cast<std::uint8_t>(setting.MCS());
  mode.BW = 1;
  mode.STBC = static_cast<std::uint8_t>(setting.STBC());
  mode.ShortGI = static_cast<std::uint8_t>(setting.ShortGI());
  return mode;
}

}  // namespace

// Does nothing without the configuration window object. Radio also needs the hardware radio to be
// on, and the WMM button is rechecked rather than set from enable.
void CHideDlg::EnableManagerButtons(bool enable) {
  if (!m_pQeUI) return;
  m_pQeUI->EnableButton(BarButton::Profile, enable);
  m_pQeUI->EnableButton(BarButton::Advanced, enable);
  m_pQeUI->CheckWmmButton();
  m_pQeUI->EnableButton(BarButton::Wps, enable);
  m_pQeUI->EnableButton(BarButton::SingleSignOn, enable);
  m_pQeUI->EnableButton(BarButton::Ccx, enable);
  m_pQeUI->EnableButton(BarButton::Radio, !m_bHWRadioOff && enable);
}

// The system service is stopped first. When the library does not hold the adapter, the adapter is
// selected again with this window's handle and callback, and then the card is initialised.
void CHideDlg::OnTraySwitchQeconfig() {
  const DebugLogScope scope("CHideDlg::OnTraySwitchQeconfig");
  StopXpZeroConfig(true);
  if (QEWL_IsWpaCapable() == 0) {
    DebugPrint("[QeUI] call QEWL_AdapterSelect()\n");
    // A failed selection is only logged; the switch goes on.
    if (QEWL_AdapterSelect(&DAZEDUD.adapter, qsCallBackFunc, GetHwnd()) != QEWL_ERROR_SUCCESS) {
      DebugPrint("[QeUI] QEWL_AdapterSelect() return not QEWL_ERROR_SUCCESS\n");
    }
  }
  InitCard(false);
  const bool managedBySystem = QEWL_IsZeroConfig() == 2;
  EnableManagerButtons(!managedBySystem);
  // While the system still manages the adapter (IsZeroConfig returns 2), the buttons stay disabled
  // and the registry settings are not applied.
  if (QEWL_GetWinOS() < 10 && !managedBySystem) {
    DebugPrint("[QeUI] call InitCard_SetOidFromReg(), bSetAdvance = TRUE, bConnect = TRUE\n");
    InitCard_SetOidFromReg(true, true);
  }
}

// Order: authentication stops first. On OS codes below 10, the network type and infrastructure
// mode are set to 1 and the stored HT PHY setting is reapplied. The library then lets go of the
// adapter if it holds it, and only then is the service started.
void CHideDlg::OnTraySwitchZeroConfig() {
  const DebugLogScope scope("CHideDlg::OnTraySwitchZeroConfig");
  DebugPrint("[QeUI] call QEWL_StopAuth()\n");
  QEWL_StopAuth();
  if (QEWL_GetWinOS() < 10) {
    const std::int32_t written = QEWL_WriteRegValue("NetworkType", REG_SZ, "1", 1);
    DebugPrint("[QeUI] Write %s registry value as %s, return %d\n", "NetworkType", "1", written);
    std::uint32_t value = 1;
    const std::int32_t set =
        QEWL_OIDSetInfo(QN_OID_802_11_INFRASTRUCTURE_MODE, &value, sizeof value);
    DebugPrint("[QeUI] Set QN_OID_802_11_INFRASTRUCTURE_MODE as %u, return %d\n", value, set);
    ADVANCE_CONFIG_DATA stored{};
    if (QEWL_ReadConfigData(&stored) == 1) {
      DebugPrint("[QeUI] QEWL_ReadConfigData() return TRUE\n");
      const HT_PHY_MODE mode = HtPhyModeOf(stored.TransmitSetting);
      // The result of this set is not checked; the switch continues either way.
      QEWL_OIDSetInfo(QN_OID_HT_PHYMODE, &mode, sizeof mode);
    }
  }
  if (QEWL_IsWpaCapable()) {
    DebugPrint("[QeUI] call QEWL_Release()\n");
    QEWL_Release();
  }
  StartXpZeroConfig(true);
  DebugPrint("[QeUI] call Sleep(100) after start ZeroConfig!\n");
  // Button state and the site survey click come only after a 100 ms pause following the service
  // start.
  plat::Sleep(100);
  if (HasConfigWindow()) {
    EnableManagerButtons(QEWL_IsZeroConfig() != 2);
    m_pQeUI->ClickButton(BarButton::SiteSurvey);
  }
}
