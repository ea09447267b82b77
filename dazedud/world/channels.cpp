/*
 * Maps channel numbers to centre frequencies and back, sorts wireless mode codes by band, CCK
 * rates and 802.11n, and builds the channel lists of country region codes. Region lists are made
 * by joining fixed 5 GHz groups, with the table chosen by one of three model families.
 * AvailableChannels ties these together: the adapter's region lists, filtered by the mode's bands
 * and rates and, for ad hoc networks, by the radar range.
 */
#include "dazedud/world/channels.h"

#include <algorithm>
#include <initializer_list>

namespace dz {
namespace {

// Every even channel from 34 to 48, and every fourth in 52-64, 100-144 and 149-173. For example,
// 42 passes and 54 does not.
bool Is5GHzChannel(std::int32_t channel) {
  if (channel >= 34 && channel <= 48) return channel % 2 == 0;
  if (channel >= 52 && channel <= 64) return channel % 4 == 0;
  if (channel >= 100 && channel <= 144) return channel % 4 == 0;
  if (channel >= 149 && channel <= 173) return (channel - 149) % 4 == 0;
  return false;
}

// `last` is included only when the step lands on it: Span(36, 48, 4) gives 36, 40, 44, 48.
std::vector<std::uint8_t> Span(std::int32_t first, std::int32_t last, std::int32_t step = 1) {
  std::vector<std::uint8_t> channels;
  for (std::int32_t channel = first; channel <= last; channel += step) {
    channels.push_back(static_cast<std::uint8_t>(channel));
  }
  return channels;
}

std::vector<std::uint8_t> Join(std::initializer_list<std::vector<std::uint8_t>> parts) {
  std::vector<std::uint8_t> joined;
  for (const auto& part : parts) joined.insert(joined.end(), part.begin(), part.end());
  // The sort makes the result ascending whatever order the parts come in. Duplicates between parts
  // are kept.
  std::sort(joined.begin(), joined.end());
  return joined;
}

// The 5 GHz groups the region texts are made of.
std::vector<std::uint8_t> Low() { return Span(36, 48, 4); }          // 36-48
std::vector<std::uint8_t> Mid() { return Span(52, 64, 4); }          // 52-64
std::vector<std::uint8_t> Ext() { return Span(100, 140, 4); }        // 100-140
std::vector<std::uint8_t> Upper4() { return Span(149, 161, 4); }     // 149-161
std::vector<std::uint8_t> Upper5() { return Span(149, 165, 4); }     // 149-165
std::vector<std::uint8_t> Top() { return {169, 173}; }

enum class Family { kModel01, kModel23, kModel48 };

// Models 0 and 1 have their own tables, 4 to 8 the long 5 GHz table; any
// other model gets the tables of models 2 and 3 (the page's template lists).
Family FamilyOf(std::int32_t deviceModel) {
  if (deviceModel == 0 || deviceModel == 1) return Family::kModel01;
  if (deviceModel >= 4 && deviceModel <= 8) return Family::kModel48;
  return Family::kModel23;
}

}  // namespace

std::uint32_t ChannelToFrequencyKHz(std::int32_t channel) {
  // For example, channel 6 gives (2407 + 30) x 1000 = 2437000 kHz, and channel 36 gives 5180000
  // kHz.
  if (channel >= 1 && channel <= 13) return static_cast<std::uint32_t>(2407 + 5 * channel) * 1000;
  if (channel == 14) return 2484000;
  if (Is5GHzChannel(channel)) return static_cast<std::uint32_t>(5000 + 5 * channel) * 1000;
  return 0;
}

std::int32_t FrequencyKHzToChannel(std::uint32_t frequencyKHz) {
  if (frequencyKHz == 2484000) return 14;
  // A frequency that is not a whole number of MHz is no channel.
  if (frequencyKHz % 1000 != 0) return -1;
  const std::int64_t mhz = frequencyKHz / 1000;
  if (mhz >= 2412 && mhz <= 2472 && (mhz - 2407) % 5 == 0) {
    return static_cast<std::int32_t>((mhz - 2407) / 5);
  }
  // The upper bound keeps the channel number below 256. For example, 5745000 kHz gives (5745 -
  // 5000) / 5 = 149, which Is5GHzChannel accepts.
  if (mhz > 5000 && mhz < 5000 + 5 * 256 && mhz % 5 == 0) {
    const auto channel = static_cast<std::int32_t>((mhz - 5000) / 5);
    if (Is5GHzChannel(channel)) return channel;
  }
  return -1;
}

bool IsChannel(std::int32_t channel) { return ChannelToFrequencyKHz(channel) != 0; }

// The number is not checked: anything above 14 counts as 5 GHz, and 0 or a negative number counts
// as 2.4 GHz.
Band BandOfChannel(std::int32_t channel) { return channel <= 14 ? Band::k24GHz : Band::k5GHz; }

bool IsWirelessMode(std::int32_t mode) { return mode >= 0 && mode <= 9; }

bool ModeUses24GHz(std::int32_t mode) {
  switch (mode) {
    case 0: case 1: case 3: case 4: case 5: case 6: case 7: case 9:
      return true;
    default:
      return false;
  }
}

bool ModeUses5GHz(std::int32_t mode) {
  return mode == 2 || mode == 3 || mode == 5 || mode == 6 || mode == 8;
}

bool ModeHasCck(std::int32_t mode) {
  return mode == 0 || mode == 1 || mode == 3 || mode == 5 || mode == 9;
}

bool ModeIsHt(std::int32_t mode) { return mode >= 5 && mode <= 9; }

std::int32_t AdHocModeOf(std::int32_t mode) {
  switch (mode) {
    case 5: case 6: return 3;
    case 7: return 4;
    case 8: return 2;
    case 9: return 0;
    // Modes 0-4 stay as they are, and a code outside 0-9 falls back to 0.
    default: return IsWirelessMode(mode) ? mode : 0;
  }
}

// 7 for every model, matching the eight rows of both tables below.
std::int32_t MaxRegion24(std::int32_t) { return 7; }

std::int32_t MaxRegion5(std::int32_t deviceModel) {
  switch (FamilyOf(deviceModel)) {
    case Family::kModel01: return 8;
    case Family::kModel23: return 10;
    case Family::kModel48: return 16;
  }
  return 0;
}

std::vector<std::uint8_t> Region24Channels(std::int32_t deviceModel, std::int32_t code) {
  // {first, last} channel of each code.
  static constexpr std::int32_t kModel01[8][2] = {{1, 11},  {1, 11}, {1, 13}, {10, 11},
                                                  {10, 13}, {14, 14}, {1, 14}, {3, 9}};
  static constexpr std::int32_t kOthers[8][2] = {{1, 11}, {1, 13},  {10, 11}, {10, 13},
                                                 {14, 14}, {1, 14}, {3, 9},   {5, 13}};
  // The table for models 0-1 opens with 1-11 twice, so its later codes sit one row after the
  // others'. For example, code 2 is 1-13 for model 0 but 10-11 for model 2.
  if (code < 0 || code > 7) return {};
  const auto& range = FamilyOf(deviceModel) == Family::kModel01 ? kModel01[code] : kOthers[code];
  return Span(range[0], range[1]);
}

std::vector<std::uint8_t> Region5Channels(std::int32_t deviceModel, std::int32_t code) {
  const Family family = FamilyOf(deviceModel);
  // Codes above the model's limit are empty, so models 0-1 stop at 8, 2-3 at 10 and 4-8 at 16.
  // Codes 0-8 are shared, except that code 7 adds 169 and 173 only for models 0-1.
  if (code < 0 || code > MaxRegion5(deviceModel)) return {};
  switch (code) {
    case 0: return Join({Low(), Mid(), Upper5()});
    case 1: return Join({Low(), Mid(), Ext()});
    case 2: return Join({Low(), Mid()});
    case 3: return Join({Mid(), Upper4()});
    case 4: return Upper5();
    case 5: return Upper4();
    case 6: return Low();
    case 7:
      return family == Family::kModel01 ? Join({Low(), Mid(), Ext(), Upper5(), Top()})
                                        : Join({Low(), Mid(), Ext(), Upper5()});
    case 8: return Mid();
    default: break;
  }
  // For models 2-3, code 9 is the four channels 34, 38, 42, 46, and code 10 is every even channel
  // from 34 to 48 plus 52-64.
  if (family == Family::kModel23) {
    if (code == 9) return {34, 38, 42, 46};
    return Join({Span(34, 48, 2), Mid()});  // code 10
  }
  // Only models 4-8 reach here, and the limit check above leaves 16 as the only code for the
  // default.
  switch (code) {
    case 9: return Join({Low(), Mid(), {100, 104, 108, 112, 116, 132, 136, 140}, Upper5()});
    case 10: return Join({Low(), Upper5()});
    case 11: return Join({Low(), Mid(), Span(100, 120, 4), Upper4()});
    case 12: return Join({Low(), Mid(), Ext()});
    case 13: return Join({Mid(), Ext(), Upper4()});
    case 14: return Join({Low(), Mid(), {100, 104, 108, 112, 116, 136, 140}, Upper5()});
    case 15: return Join({Upper5(), Top()});
    default: return Join({Low(), Mid(), Ext(), Upper5(), Top()});  // 16
  }
}

bool IsRadarChannel(std::int32_t channel) { return channel >= 52 && channel <= 144; }

std::vector<std::uint8_t> AvailableChannels(const RadioCapabilities& radio, std::int32_t mode,
                                            bool forAdHoc) {
  std::vector<std::uint8_t> channels;
  if (ModeUses24GHz(mode)) {
    for (std::uint8_t channel : Region24Channels(radio.deviceModel, radio.region24)) {
      // Channel 14 is dropped unless the mode has CCK rates.
      if (channel != 14 || ModeHasCck(mode)) channels.push_back(channel);
    }
  }
  // 5 GHz channels need both a mode that uses the band and an adapter with 802.11a. Ad hoc lists
  // leave out 52-144.
  if (ModeUses5GHz(mode) && radio.supports11a) {
    for (std::uint8_t channel : Region5Channels(radio.deviceModel, radio.region5)) {
      if (!forAdHoc || !IsRadarChannel(channel)) channels.push_back(channel);
    }
  }
  return channels;
}

}  // namespace dz
