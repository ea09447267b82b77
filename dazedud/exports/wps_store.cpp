// Entry points of the stored WPS state: the run configuration with the
// credential table, and the system-wide WPS flag telling that a WPS
// credential is in charge of the connection. A WPS run stores what it
// receives through Stores::StoreReceivedCredentials.
#include "dazedud/core/exports.h"
#include "dazedud/core/simulator.h"

using dz::Simulator;

// Fills whichever of the two records is given; a table never counts more
// than 8 credentials.
std::int32_t QEWL_ReadWPSProfile(WPS_CONFIG* pConfig, WPS_CREDENTIAL_TABLE* pTable) {
  DZ_NOTE(QEWL_ReadWPSProfile, (pConfig, pTable));
  if (!pConfig && !pTable) return 0;
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  if (pConfig) *pConfig = sim.stores.wps.config;
  if (pTable) *pTable = sim.stores.wps.table;
  return QEWL_ERROR_SUCCESS;
}

// Stores the configuration and the table, its count clamped to 8.
std::int32_t QEWL_WriteWPSProfile(WPS_CONFIG config, const WPS_CREDENTIAL_TABLE* pTable) {
  DZ_NOTE(QEWL_WriteWPSProfile, (config, pTable));
  if (!pTable) return 0;
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  sim.stores.wps.config = config;
  sim.stores.wps.table = dz::NormalizedTable(*pTable);
  return sim.stores.Save(dz::StoreKind::kWps) ? QEWL_ERROR_SUCCESS : 0;
}

std::int32_t QEWL_ReadWPSFlag(std::int32_t* pFlag) {
  DZ_NOTE(QEWL_ReadWPSFlag, (pFlag));
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  const std::int32_t flag = sim.stores.wps.flag;
  if (pFlag) *pFlag = flag;
  return flag;
}

// Any non-zero value sets the flag.
std::int32_t QEWL_WriteWPSFlag(std::int32_t bFlag) {
  DZ_NOTE(QEWL_WriteWPSFlag, (bFlag));
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  const std::int32_t flag = bFlag != 0 ? 1 : 0;
  if (sim.stores.wps.flag == flag) return QEWL_ERROR_SUCCESS;
  sim.stores.wps.flag = flag;
  return sim.stores.Save(dz::StoreKind::kWps) ? QEWL_ERROR_SUCCESS : 0;
}
