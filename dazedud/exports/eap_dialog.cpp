// The library's EAP configuration dialog, as a stand-in: it opens for the
// scenario's eap_dialog_ms and the user confirms or cancels it as the
// scenario says. A confirmed dialog leaves its EAP-FAST configuration in
// the record the caller gave, or else in the stored profile of that name;
// when it ends the library posts WM_USER+12 to the window the program
// initialised it with (the event thread does, events.h).
#include <algorithm>
#include <cstring>

#include "dazedud/core/exports.h"
#include "dazedud/core/host.h"
#include "dazedud/core/simulator.h"
#include "dazedud/link/events.h"

using dz::Simulator;

namespace {

// The configuration the dialog produces: EAP type 43 (EAP-FAST), format
// version 1, then the provisioning it allows (1 automatic PAC
// provisioning, 2 anonymous in-band, 4 authenticated in-band).
constexpr std::uint8_t kEapFastConfig[] = {43, 1, 0x07, 0};

void FillConfig(WLANPROFILE& profile) {
  std::memset(profile.pEapFastConfigBlob, 0, sizeof profile.pEapFastConfigBlob);
  std::copy(std::begin(kEapFastConfig), std::end(kEapFastConfig), profile.pEapFastConfigBlob);
  profile.dwLenEapFastConfigBlob = sizeof kEapFastConfig;
}

}  // namespace

// 1 when the dialog opens; 0 while one is open, before QEWL_Initial, and
// for a name that is stored nowhere when no record is given.
std::int32_t QEWL_StartEapHostPeerInvokeConfigUI(const char* pProfileName, WLANPROFILE* pProfile,
                                                 std::uint32_t nFlags) {
  DZ_NOTE(QEWL_StartEapHostPeerInvokeConfigUI, (pProfileName, pProfile, nFlags));
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  if (!sim.window || sim.eapDialogEndsMs >= 0) return 0;
  const dz::MachineDescription& machine = sim.scenario().machine;
  if (pProfile) {
    if (machine.eapDialogConfirms) FillConfig(*pProfile);
  } else {
    const auto name =
        dz::BoundedText(pProfileName ? pProfileName : "", dz::kMaxProfileNameLength + 1);
    const auto found = dz::FindProfile(sim.stores.profiles, name);
    if (!found) return 0;
    if (machine.eapDialogConfirms) {
      FillConfig(sim.stores.profiles.profiles[*found]);
      sim.stores.Save(dz::StoreKind::kProfiles);
    }
  }
  sim.eapDialogEndsMs = dz::Host::Get().NowMs() + machine.eapDialogMs;
  dz::WakeEvents(sim);
  return QEWL_ERROR_SUCCESS;
}
