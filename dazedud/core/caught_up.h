// Entry points that read or change the connection or a WPS run first bring
// both up to the present on the library's clock.
#pragma once

#include <cstdint>

#include "dazedud/core/host.h"
#include "dazedud/core/simulator.h"
#include "dazedud/link/link.h"
#include "dazedud/wps/wps_run.h"

namespace dz {

// Runs `body(sim, now)` under the simulator's lock with the connection and
// the WPS run caught up to now.
template <typename Body>
std::int32_t WithCaughtUp(Body body) {
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  const std::int64_t now = Host::Get().NowMs();
  CatchUpLink(sim, now);
  CatchUpWpsRun(sim, now);
  return body(sim, now);
}

}  // namespace dz
