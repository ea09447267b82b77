// Entry points of the stored advanced configuration, of the CCX control
// word and of applying advanced settings to the running adapter.
//
// The CCX control word is one value: the CCX2Control of the advanced store
// (setting_stores.h). QEWL_ReadCCX2Cont reads it; QEWL_WriteAdvanceCfgData,
// QEWL_SetCCXInfo and the registry value "CCX2Control" (exports/registry.cpp)
// all write it.
#include "dazedud/core/exports.h"
#include "dazedud/core/simulator.h"
#include "dazedud/world/channels.h"

using dz::Simulator;

namespace {

// The advanced record before one is stored: the adapter as it runs, with
// automatic choices for the rest.
ADVANCE_CONFIG_DATA RunningConfig(const Simulator& sim) {
  ADVANCE_CONFIG_DATA config = sim.stores.advanced.config;
  const dz::AdapterDescription* adapter = sim.CurrentAdapter();
  const dz::AdapterState* state = sim.CurrentState();
  const std::int32_t mode = state ? state->wirelessMode : 0;
  config.BGProtection = state ? state->bgProtection : 0;
  const bool choose24 = adapter && adapter->countryRegion24Selectable;
  const bool choose5 = adapter && adapter->countryRegion5Selectable && adapter->supports11a;
  config.CountryRegion = choose24 ? state->countryRegion24 : 0;
  config.CountryRegionABand = choose5 ? state->countryRegion5 : 0;
  config.ShowAuthStatus = 1;
  config.TransmitSetting.word = 0;
  config.TransmitSetting.SetPhyMode(static_cast<std::uint32_t>(mode));
  config.TransmitSetting.SetMCS(33);
  config.TransmitSetting.SetBW(1);
  config.TransmitSetting.SetShortGI(1);
  config.TransmitSetting.SetSTBC(1);
  config.TransmitSetting.SetTRANSNO(2);
  config.TransRate = 0;
  config.TXBurst = state && state->txBurst ? 1 : 0;
  config.WirelessMode = mode;
  config.EnableTcpWindowSize = 0;
  return config;
}

// A wireless mode the adapter can run: 802.11n modes need 802.11n, a mode
// only on 5 GHz needs 802.11a.
bool AdapterCanRun(const dz::AdapterDescription& adapter, std::int32_t mode) {
  if (!dz::IsWirelessMode(mode)) return false;
  if (dz::ModeIsHt(mode) && !adapter.supports11n) return false;
  return dz::ModeUses24GHz(mode) || !dz::ModeUses5GHz(mode) || adapter.supports11a;
}

std::int32_t SavedAdvanced(Simulator& sim) {
  return sim.stores.Save(dz::StoreKind::kAdvanced) ? QEWL_ERROR_SUCCESS : 0;
}

}  // namespace

// 1 with the stored record; 0, the record untouched, while none is stored.
std::int32_t QEWL_ReadConfigData(ADVANCE_CONFIG_DATA* pConfig) {
  DZ_NOTE(QEWL_ReadConfigData, (pConfig));
  if (!pConfig) return 0;
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  if (!sim.stores.advanced.configStored) return 0;
  *pConfig = sim.stores.advanced.config;
  return QEWL_ERROR_SUCCESS;
}

// The stored record, or while none is stored the adapter's running
// settings with the CCX control word.
std::int32_t QEWL_ReadAdvanceCfgData(ADVANCE_CONFIG_DATA* pConfig) {
  DZ_NOTE(QEWL_ReadAdvanceCfgData, (pConfig));
  if (!pConfig) return 0;
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  *pConfig = sim.stores.advanced.configStored ? sim.stores.advanced.config : RunningConfig(sim);
  return QEWL_ERROR_SUCCESS;
}

std::int32_t QEWL_WriteAdvanceCfgData(ADVANCE_CONFIG_DATA config) {
  DZ_NOTE(QEWL_WriteAdvanceCfgData, (config));
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  sim.stores.advanced.configStored = true;
  sim.stores.advanced.config = config;
  return SavedAdvanced(sim);
}

// Applies the wireless mode when the adapter can run it, each band's
// country region when the user may choose it and the adapter's model has
// the code, B/G protection and TX burst. Scans hear what the new mode and
// regions allow from the next one on. The transmit rate and the 802.11n
// transmit settings have nothing in the simulation to act on.
std::int32_t QEWL_SetAdvanceSetting(ADVANCE_OID oid) {
  DZ_NOTE(QEWL_SetAdvanceSetting, (oid));
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  const dz::AdapterDescription* adapter = sim.CurrentAdapter();
  if (!adapter) return 0;
  dz::AdapterState& state = *sim.CurrentState();
  if (AdapterCanRun(*adapter, oid.QNphyMode)) state.wirelessMode = oid.QNphyMode;
  if (adapter->countryRegion24Selectable && oid.CountryRegIndex11BG >= 0 &&
      oid.CountryRegIndex11BG <= dz::MaxRegion24(adapter->deviceModel)) {
    state.countryRegion24 = oid.CountryRegIndex11BG;
  }
  if (adapter->countryRegion5Selectable && adapter->supports11a && oid.CountryRegIndex11A >= 0 &&
      oid.CountryRegIndex11A <= dz::MaxRegion5(adapter->deviceModel)) {
    state.countryRegion5 = oid.CountryRegIndex11A;
  }
  if (oid.nBGProtection >= 0 && oid.nBGProtection <= 2) state.bgProtection = oid.nBGProtection;
  state.txBurst = oid.bTXBurst != 0;
  return QEWL_ERROR_SUCCESS;
}

std::int32_t QEWL_ReadCCX2Cont(CCX2_CONTROL* pCcx) {
  DZ_NOTE(QEWL_ReadCCX2Cont, (pCcx));
  if (!pCcx) return 0;
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  *pCcx = sim.stores.advanced.config.CCX2Control;
  return QEWL_ERROR_SUCCESS;
}

// Applies the word, which becomes the stored one; the fast-roaming
// permission concerns the running connection only.
std::int32_t QEWL_SetCCXInfo(std::int32_t bEnableFastRoaming, CCX2_CONTROL ccx) {
  DZ_NOTE(QEWL_SetCCXInfo, (bEnableFastRoaming, ccx));
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  CCX2_CONTROL& word = sim.stores.advanced.config.CCX2Control;
  if (word.word == ccx.word) return QEWL_ERROR_SUCCESS;
  word = ccx;
  return SavedAdvanced(sim);
}

// Non-zero when the current adapter does 802.11h spectrum management.
std::int32_t QEWL_CheckIEEE80211H() {
  DZ_NOTE(QEWL_CheckIEEE80211H, ());
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  const dz::AdapterDescription* adapter = sim.CurrentAdapter();
  return adapter && adapter->ieee80211h ? 1 : 0;
}
