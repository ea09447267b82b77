// Entry points of scanning, the adapter's network list and the channel
// and signal conversions.
#include <algorithm>
#include <cstring>

#include "dazedud/core/exports.h"
#include "dazedud/core/host.h"
#include "dazedud/core/simulator.h"
#include "dazedud/world/channels.h"
#include "dazedud/world/radio.h"

using dz::Simulator;

std::int32_t QEWL_SiteSurveyScan(SITE_SURVEY_CALLBACK pCallback) {
  DZ_NOTE(QEWL_SiteSurveyScan, (pCallback));
  return dz::StartSiteSurvey(pCallback);
}

std::int32_t QEWL_SiteSurveyQuery(void* pTable, std::uint32_t* pSize) {
  DZ_NOTE(QEWL_SiteSurveyQuery, (pTable, pSize));
  if (!pSize) return 0;
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  const std::int64_t now = dz::Host::Get().NowMs();
  if (!sim.DriverReady(now)) return 0;
  dz::CatchUpBackgroundScans(sim, now);
  bool whole = true;
  const std::vector<std::uint8_t> table = dz::ScanTable(sim, whole);
  // A list that does not fit a reader's table whole is cut to the
  // strongest networks for a table of the largest size, and only for one.
  const auto needed =
      static_cast<std::uint32_t>(whole ? table.size() : dz::kMaxScanTableSize);
  if (!pTable || *pSize < needed) {
    *pSize = needed;
    return QEWL_ERROR_BUFFER_TOO_SMALL;
  }
  std::memcpy(pTable, table.data(), table.size());
  *pSize = static_cast<std::uint32_t>(table.size());
  return QEWL_ERROR_SUCCESS;
}

// The modes say which band change made the caller flush; the list goes in
// any case and fills again with the next scan.
std::int32_t QEWL_FlushBSSIDList(std::int32_t nPhyModeFrom, std::int32_t nPhyModeTo) {
  DZ_NOTE(QEWL_FlushBSSIDList, (nPhyModeFrom, nPhyModeTo));
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  sim.bssList.clear();
  return QEWL_ERROR_SUCCESS;
}

std::int32_t QEWL_CheckBssidRepositTime() {
  DZ_NOTE(QEWL_CheckBssidRepositTime, ());
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  return sim.scenario().scan.keepsHistory ? 1 : 0;
}

std::int32_t QEWL_RssiToPercent(std::int32_t nRssi) {
  DZ_NOTE(QEWL_RssiToPercent, (nRssi));
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  return dz::ReportedPercent(sim, nRssi);
}

// kHz; 0 for a number that is no channel.
std::int32_t QEWL_ChannelToFrequency(std::int32_t nChannel) {
  DZ_NOTE(QEWL_ChannelToFrequency, (nChannel));
  return static_cast<std::int32_t>(dz::ChannelToFrequencyKHz(nChannel));
}

std::int32_t QEWL_FrequencyToChannel(std::uint32_t nFrequency) {
  DZ_NOTE(QEWL_FrequencyToChannel, (nFrequency));
  return dz::FrequencyKHzToChannel(nFrequency);
}

// Infrastructure networks (type 1, and 2 for automatic) use the wireless
// mode, ad hoc networks (type 0) the ad hoc mode and no radar channels. The
// callers pass option 0 (the repository merge) or 1 (a channel to choose);
// both get the same list. At most *pCount channels are stored; the result
// is -10 when more would have been.
std::int32_t QEWL_GetAvailableChannels(std::int32_t nNetworkType, std::int32_t nPhyMode,
                                       std::int32_t nAdHocMode, std::uint8_t* pChannels,
                                       std::int32_t* pCount, std::int32_t nOption) {
  DZ_NOTE(QEWL_GetAvailableChannels,
          (nNetworkType, nPhyMode, nAdHocMode, pChannels, pCount, nOption));
  if (!pCount) return 0;
  const std::int32_t capacity = pChannels ? std::max<std::int32_t>(*pCount, 0) : 0;
  *pCount = 0;
  Simulator& sim = Simulator::Get();
  auto lock = sim.Acquire();
  const bool adHoc = nNetworkType == 0;
  const std::int32_t mode = adHoc ? nAdHocMode : nPhyMode;
  if (!sim.CurrentAdapter() || !dz::IsWirelessMode(mode)) return 0;
  const std::vector<std::uint8_t> channels = dz::AvailableChannels(sim.Capabilities(), mode, adHoc);
  const auto stored = std::min<std::size_t>(channels.size(), static_cast<std::size_t>(capacity));
  std::copy_n(channels.begin(), stored, pChannels);
  *pCount = static_cast<std::int32_t>(stored);
  return stored == channels.size() ? QEWL_ERROR_SUCCESS : QEWL_ERROR_BUFFER_TOO_SMALL;
}
