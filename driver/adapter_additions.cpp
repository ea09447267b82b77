/*
 * Gathers what the adapter's own settings add to a profile and copies them into a profile record.
 * ReadAdapterAdditions collects the values and AddTo writes them into the record. AddTo has to run
 * after the stored profile is read into that record.
 */
#include "driver/adapter_additions.h"

#include "app/debug_log.h"
#include "driver/advance_apply.h"
#include "driver/api.h"
#include "driver/record_dumps.h"

void AdapterAdditions::AddTo(WLANPROFILE& profile) const {
  profile.CCX2Control = ccx;
  // Without setAdvance the profile keeps its own station configuration and country regions; only
  // the CCX word and the flag are written.
  if (setAdvance) {
    profile.configSta = station;
    profile.nCountryRegion = countryRegion;
  }
  profile.bSetAdvance = setAdvance ? 1 : 0;
}

AdapterAdditions ReadAdapterAdditions(bool setAdvance) {
  AdapterAdditions additions;
  additions.setAdvance = setAdvance;
  DebugPrint("[QeUI] call QEWL_ReadCCX2Cont()\n");
  QEWL_ReadCCX2Cont(&additions.ccx);
  DebugPrint("[QeUI] QEWL_ReadCCX2Cont() return...\n");
  DumpCCX2Ctrl(additions.ccx);
  // Without setAdvance, station and countryRegion stay zero, and AddTo leaves them out of the
  // profile.
  if (!setAdvance) return additions;
  DebugPrint("[QeUI] bSetAdvance is TRUE\n");
  DebugPrint("[QeUI] call QEWL_ReadAdvanceCfgData()\n");
  ADVANCE_CONFIG_DATA stored{};
  QEWL_ReadAdvanceCfgData(&stored);
  DebugPrint("[QeUI] QEWL_ReadAdvanceCfgData() return...\n");
  DumpAdvanceCfg(stored);
  const ADVANCE_OID applied = AdvanceOidFromConfig(stored);
  DebugPrint("[QeUI] Before call QEWL_SetAdvanceSetting()...\n");
  DumpAdvanceOID(applied);
  DebugPrint("[QeUI] call QEWL_SetAdvanceSetting()\n");
  QEWL_SetAdvanceSetting(applied);
  // The station configuration is queried only after the stored settings are applied, so it is read
  // back after they are set.
  QEWL_QuerySTAConfig(&additions.station);
  additions.countryRegion = PackCountryRegion(stored);
  return additions;
}
