// Entry points of the stored soft-AP configuration. The library keeps the
// record as setting_stores.h says (NormalizedSoftAp) and reports its own IP
// address and reserved fields in every record read.
#include "dazedud/core/exports.h"
#include "dazedud/core/simulator.h"

using dz::Simulator;

// 1 with the stored record. While none is stored: 0, and the record holds
// what the library would start from (no SSID or key, 20 peers, its
// address), which callers take as a missing configuration.
std::int32_t QEWL_ReadExtAPConfig(EXTAP_CONFIG* pConfig) {
  DZ_NOTE(QEWL_ReadExtAPConfig, (pConfig));
  if (!pConfig) return 0;
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  const dz::SoftApStore& store = sim.stores.softAp;
  *pConfig = store.stored ? store.config : dz::NormalizedSoftAp(EXTAP_CONFIG{});
  return store.stored ? QEWL_ERROR_SUCCESS : 0;
}

std::int32_t QEWL_WriteExtAPConfig(EXTAP_CONFIG config) {
  DZ_NOTE(QEWL_WriteExtAPConfig, (config));
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  sim.stores.softAp.stored = true;
  sim.stores.softAp.config = dz::NormalizedSoftAp(config);
  return sim.stores.Save(dz::StoreKind::kSoftAp) ? QEWL_ERROR_SUCCESS : 0;
}
