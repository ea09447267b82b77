// The control calls that change the machine around the connection (control.h):
// adapters unplugged and back, sleep and wake-up, a lost link, WEP errors
// and CCX messages for the agent.
#include <cstring>
#include <vector>

#include "dazedud/control.h"
#include "dazedud/core/exports.h"
#include "dazedud/core/host.h"
#include "dazedud/core/simulator.h"
#include "dazedud/link/events.h"
#include "dazedud/link/link.h"
#include "dazedud/world/radio.h"
#include "dazedud/wps/wps_run.h"

namespace {

// The adapter's connection, hosted network and list go with it, without a
// word to the agent.
void Silence(dz::Simulator& sim, std::int64_t now) {
  // The link ends with extraInfo 1 and tell false, so the agent hears no 4 or 30 from this unplug
  // or sleep.
  dz::DropLink(sim, now, 1, false);
  dz::ForgetCallbacks(sim);
  sim.hosted.running = false;
  sim.hosted.sharing = false;
  sim.bssList.clear();
}

// Maps a helper's success flag to the control calls' result codes.
std::int32_t Result(bool done) { return done ? QEDZ_OK : QEDZ_FAILED; }

}  // namespace

extern "C" QE_EXPORT std::int32_t QEDZ_SetAdapterPresent(std::uint32_t index,
                                                         std::int32_t present) {
  dz::Simulator& sim = dz::Simulator::Get();
  auto lock = sim.Acquire();
  // An index past the adapter list fails before the schedule is run or anything changes.
  if (index >= sim.adapterStates.size()) return QEDZ_FAILED;
  const std::int64_t now = dz::Host::Get().NowMs();
  // The schedule is caught up first, so steps due before the unplug still run with the adapter
  // present.
  dz::CatchUpLink(sim, now);
  dz::AdapterState& state = sim.adapterStates[index];
  const dz::AdapterDescription* before = sim.CurrentAdapter();
  // Compared by address with the scenario's adapter at the same index, and taken before the
  // presence flag changes.
  const bool wasCurrent = before && before == &sim.scenario().adapters[index];
  // Only a real change acts; unplugging an absent adapter or plugging in a present one still
  // nudges the scan and returns QEDZ_OK.
  if (present == 0 && state.present) {
    if (wasCurrent) {
      Silence(sim, now);
      // Plugged back, it is selected anew as at the start.
      sim.zeroConfig.letGo = false;
    }
    state.present = false;
  } else if (present != 0 && !state.present) {
    state.present = true;
    // Only when the plugged adapter becomes the current one does its radio restart: it is not
    // ready until the machine's init delay has passed, and the old scan list is dropped.
    if (sim.CurrentAdapter() == &sim.scenario().adapters[index]) {
      sim.readyAtMs = now + sim.scenario().machine.initDelayMs;
      sim.radioOnSinceMs = now;
      sim.bssList.clear();
    }
  }
  dz::NudgeScan(sim);
  return QEDZ_OK;
}

extern "C" QE_EXPORT std::int32_t QEDZ_LoseLink() {
  dz::Simulator& sim = dz::Simulator::Get();
  auto lock = sim.Acquire();
  const std::int64_t now = dz::Host::Get().NowMs();
  dz::CatchUpLink(sim, now);
  // The && skips DropLink when not associated, so the call fails; otherwise the agent hears 4, and
  // 30 if 29 came before.
  return Result(dz::Associated(sim) && dz::DropLink(sim, now, 1, true));
}

extern "C" QE_EXPORT std::int32_t QEDZ_Suspend() {
  dz::Simulator& sim = dz::Simulator::Get();
  auto lock = sim.Acquire();
  // A second suspend without a resume fails and changes nothing.
  if (sim.asleep) return QEDZ_FAILED;
  const std::int64_t now = dz::Host::Get().NowMs();
  dz::CatchUpLink(sim, now);
  Silence(sim, now);
  // The supplicant is marked detached, so after wake-up it must attach again before CCX messages
  // can be queued.
  sim.supplicantAttached = false;
  sim.asleep = true;
  dz::NudgeScan(sim);
  return QEDZ_OK;
}

extern "C" QE_EXPORT std::int32_t QEDZ_Resume(std::uint32_t notReadyMs) {
  dz::Simulator& sim = dz::Simulator::Get();
  auto lock = sim.Acquire();
  // Resume does not catch up the link: suspend already dropped it.
  if (!sim.asleep) return QEDZ_FAILED;
  const std::int64_t now = dz::Host::Get().NowMs();
  sim.asleep = false;
  // Example: notReadyMs 3000 at now 10000 gives readyAtMs 13000.
  sim.readyAtMs = now + notReadyMs;
  sim.radioOnSinceMs = now;
  return QEDZ_OK;
}

extern "C" QE_EXPORT std::int32_t QEDZ_InjectIcvErrors() {
  dz::Simulator& sim = dz::Simulator::Get();
  auto lock = sim.Acquire();
  dz::CatchUpLink(sim, dz::Host::Get().NowMs());
  // Fails when RaiseIcvErrors finds no WEP link to raise errors on.
  return Result(dz::RaiseIcvErrors(sim));
}

extern "C" QE_EXPORT std::int32_t QEDZ_SendAironetMessage(const char* text) {
  if (!text) return QEDZ_FAILED;
  std::vector<std::uint8_t> message(1024, 0);
  // At most 1023 bytes are copied into the zeroed 1024-byte buffer, so the last byte stays zero
  // and longer text is cut.
  std::memcpy(message.data(), text, strnlen(text, message.size() - 1));
  dz::Simulator& sim = dz::Simulator::Get();
  auto lock = sim.Acquire();
  // Nothing is queued without a registered callback, an attached supplicant and a current adapter.
  if (!sim.callback || !sim.supplicantAttached || !sim.CurrentAdapter()) return QEDZ_FAILED;
  dz::QueueCallback(sim, dz::callback::kCcxAironetMessage, std::move(message));
  return QEDZ_OK;
}

extern "C" QE_EXPORT std::int32_t QEDZ_SendDiagProfile(std::uint32_t value) {
  std::vector<std::uint8_t> word(4);
  // The word is copied in the host's byte order.
  std::memcpy(word.data(), &value, sizeof value);
  dz::Simulator& sim = dz::Simulator::Get();
  auto lock = sim.Acquire();
  if (!sim.callback || !sim.supplicantAttached || !sim.CurrentAdapter()) return QEDZ_FAILED;
  dz::QueueCallback(sim, dz::callback::kCcxDiagProfile, std::move(word));
  return QEDZ_OK;
}

extern "C" QE_EXPORT std::int32_t QEDZ_GetAdapterAddress(const std::uint8_t mac[6],
                                                        std::uint8_t address[4]) {
  if (!mac || !address) return QEDZ_FAILED;
  dz::Simulator& sim = dz::Simulator::Get();
  auto lock = sim.Acquire();
  const dz::AdapterDescription* adapter = sim.CurrentAdapter();
  // Only the current adapter's MAC gets an answer; any other MAC fails.
  if (!adapter || std::memcmp(adapter->currentMac.data(), mac, 6) != 0) return QEDZ_FAILED;
  dz::CatchUpLink(sim, dz::Host::Get().NowMs());
  std::memset(address, 0, 4);
  if (sim.link.hasAddress) std::memcpy(address, sim.link.address, 4);
  return QEDZ_OK;
}

extern "C" QE_EXPORT std::int32_t QEDZ_PressWpsButton() {
  dz::Simulator& sim = dz::Simulator::Get();
  auto lock = sim.Acquire();
  const std::int64_t now = dz::Host::Get().NowMs();
  dz::CatchUpLink(sim, now);
  // Both schedules are brought up to now so the button press acts on the present state.
  dz::CatchUpWpsRun(sim, now);
  return Result(dz::PressWpsButton(sim, now));
}

extern "C" QE_EXPORT std::int32_t QEDZ_GetWpsPreferences(std::int32_t* autoSelect,
                                                         std::int32_t* associateIe,
                                                         std::int32_t* probeRequestIe,
                                                         std::int32_t* preferredPhy) {
  if (!autoSelect || !associateIe || !probeRequestIe || !preferredPhy) return QEDZ_FAILED;
  dz::Simulator& sim = dz::Simulator::Get();
  auto lock = sim.Acquire();
  // Only stored preferences are read, so no schedule needs catching up.
  const dz::WpsPreferences& kept = sim.wpsPreferences;
  *autoSelect = kept.autoSelect;
  *associateIe = kept.associateIe;
  *probeRequestIe = kept.probeRequestIe;
  *preferredPhy = kept.preferredPhy;
  return QEDZ_OK;
}
