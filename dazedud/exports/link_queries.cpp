// Entry points that tell how the connection stands beyond the status
// record: a WAPI attempt's progress and the CCX state of the link.
#include "dazedud/core/exports.h"
#include "dazedud/core/host.h"
#include "dazedud/core/simulator.h"
#include "dazedud/link/link.h"

using dz::Simulator;

namespace {

// The WAPI attempt's progress now (link.h), with the schedule caught up.
std::int32_t WapiProgressNow() {
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  const std::int64_t now = dz::Host::Get().NowMs();
  dz::CatchUpLink(sim, now);
  return dz::WapiProgress(sim, now);
}

}  // namespace

std::int32_t QEWL_IsWAPIConnecting() {
  DZ_NOTE(QEWL_IsWAPIConnecting, ());
  return WapiProgressNow() >= 0 ? 1 : 0;
}

// 0 while no WAPI attempt runs.
std::int32_t QEWL_GetWAPIProgress() {
  DZ_NOTE(QEWL_GetWAPIProgress, ());
  const std::int32_t progress = WapiProgressNow();
  return progress >= 0 ? progress : 0;
}

// The older systems' view of the CCX state: the stored control word, with
// CCKM (bit 1) and MFP (bit 26) as the current link uses them. The newer
// systems do not answer.
std::int32_t QEWL_QueryCCXInfo(CCX2_CONTROL* pCcx) {
  DZ_NOTE(QEWL_QueryCCXInfo, (pCcx));
  if (!pCcx) return 0;
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  const std::int64_t now = dz::Host::Get().NowMs();
  if (sim.scenario().machine.os >= 10 || !sim.DriverReady(now)) return 0;
  dz::CatchUpLink(sim, now);
  const bool associated = dz::Associated(sim);
  const std::uint32_t authMode = sim.link.admission.authMode;
  const std::uint32_t encrypt = sim.link.admission.encrypt;
  CCX2_CONTROL word = sim.stores.advanced.config.CCX2Control;
  word.SetCCKMEnable(associated && authMode == 13 ? 1 : 0);
  word.SetMFP(associated && (encrypt == 10 || encrypt == 11) ? 1 : 0);
  *pCcx = word;
  return QEWL_ERROR_SUCCESS;
}
