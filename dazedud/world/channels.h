// Channels, bands and country regions of the simulated adapter.
//
// Channel numbers and centre frequencies follow IEEE 802.11: 2.4 GHz
// channels 1-13 at 2407 + 5 x n MHz and channel 14 at 2484 MHz; 5 GHz
// channels at 5000 + 5 x n MHz (34-64, 100-144, 149-173). Frequencies cross
// the driver interface in kHz.
//
// Country regions are the codes the Advanced page lists, per band, and the
// channel sets its texts name; the tables depend on the device model as the
// page's lists do (models 0-1, 2-3 and 4-8).
#pragma once

#include <cstdint>
#include <vector>

namespace dz {

enum class Band { k24GHz, k5GHz };

// The centre frequency of a channel in kHz, or 0 when it is not a channel.
std::uint32_t ChannelToFrequencyKHz(std::int32_t channel);
// The channel of a centre frequency in kHz, or -1 when it is none.
std::int32_t FrequencyKHzToChannel(std::uint32_t frequencyKHz);
bool IsChannel(std::int32_t channel);
Band BandOfChannel(std::int32_t channel);

// Wireless mode codes 0-9: which bands a mode uses, whether it has the CCK
// rates of 802.11b (the only ones allowed on channel 14) and whether it is
// an 802.11n mode. Mode 6 (N only) names no band: it uses both.
bool ModeUses24GHz(std::int32_t mode);
bool ModeUses5GHz(std::int32_t mode);
bool ModeHasCck(std::int32_t mode);
bool ModeIsHt(std::int32_t mode);
bool IsWirelessMode(std::int32_t mode);
// The mode the adapter uses for ad hoc networks under a wireless mode: ad
// hoc networks run without 802.11n, so an N mode falls back to its legacy
// bands (5 and 6 -> 3 A/B/G, 7 -> 4 G, 8 -> 2 A, 9 -> 0 B/G).
std::int32_t AdHocModeOf(std::int32_t mode);

// The highest country region code of each band for a device model.
std::int32_t MaxRegion24(std::int32_t deviceModel);
std::int32_t MaxRegion5(std::int32_t deviceModel);
// The channels of a country region code, in ascending order; empty for a
// code the model does not have.
std::vector<std::uint8_t> Region24Channels(std::int32_t deviceModel, std::int32_t code);
std::vector<std::uint8_t> Region5Channels(std::int32_t deviceModel, std::int32_t code);

// 5 GHz channels where radar detection rules apply (52-144): the adapter
// may use them as a station but does not start an ad hoc network there.
bool IsRadarChannel(std::int32_t channel);

struct RadioCapabilities {
  std::int32_t deviceModel = 0;
  bool supports11a = false;
  std::int32_t region24 = 0;
  std::int32_t region5 = 0;
};

// The channels usable under a wireless mode and the adapter's regions, 2.4
// GHz first, each band ascending. Channel 14 needs a mode with CCK rates;
// 5 GHz channels need 802.11a support. For ad hoc networks (`forAdHoc`) the
// radar channels are left out.
std::vector<std::uint8_t> AvailableChannels(const RadioCapabilities& radio, std::int32_t mode,
                                            bool forAdHoc);

}  // namespace dz
