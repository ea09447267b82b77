/*
 * Keeps networks that a scan misses in the lists for a while. MergeBssidList builds a merged table
 * in a scratch buffer through WorkingTable: fresh entries first, stamped with the current time,
 * then repository entries that are absent from the scan, still young and on an allowed channel,
 * each with its stored time. The result replaces the repository in DAZEDUD.bssCache, and
 * DAZEDUD.bssSeen[i] then holds the last-seen time of the repository's i-th entry.
 */
#include "driver/bss_repository.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "driver/api.h"
#include "driver/shared_state.h"
#include "platform/clock.h"

namespace {

// A scan table being put together entry by entry, with the last-seen time
// of each entry. It never outgrows the table or the repository's time slots.
class WorkingTable {
 public:
  explicit WorkingTable(std::span<std::uint8_t, kScanTableBytes> out) : out_(out) {
    // Zeroing the whole buffer makes the count read 0 and leaves no stale bytes after the last
    // entry.
    std::fill(out_.begin(), out_.end(), std::uint8_t{0});
  }

  bool Append(const ScanEntry& entry, std::uint64_t seen) {
    // When the time table is full, or the entry would pass the buffer's end, the entry is refused
    // and the table is left as it was.
    if (times_.size() >= kBssSeenSlots || used_ + entry.bytes.size() > out_.size()) return false;
    std::memcpy(out_.data() + used_, entry.bytes.data(), entry.bytes.size());
    used_ += entry.bytes.size();
    times_.push_back(seen);
    const auto count = static_cast<std::uint32_t>(times_.size());
    // The count in the first four bytes is rewritten after each append, so the table is complete
    // at every step.
    std::memcpy(out_.data(), &count, sizeof count);
    return true;
  }

  const std::vector<std::uint64_t>& Times() const { return times_; }

 private:
  std::span<std::uint8_t, kScanTableBytes> out_;
  std::size_t used_ = sizeof(SCAN_LIST_HEADER);
  std::vector<std::uint64_t> times_;
};

std::vector<std::uint8_t> AllowedChannels() {
  std::int32_t mode = 0;
  mode = QEWL_QueryWirelessMode(&mode);
  std::int32_t adHocMode = 0;
  adHocMode = QEWL_ConvertPhyModeToAdHocMode(mode, &adHocMode);
  std::uint8_t channels[63] = {};
  std::int32_t count = sizeof channels;
  QEWL_GetAvailableChannels(1, mode, adHocMode, channels, &count, 0);
  // Keeps the count the library stored within the 63-byte buffer.
  count = std::clamp<std::int32_t>(count, 0, sizeof channels);
  return {channels, channels + count};
}

bool SameBssid(const ScanEntry& a, const ScanEntry& b) {
  return std::memcmp(a.fixed.MacAddress, b.fixed.MacAddress, sizeof a.fixed.MacAddress) == 0;
}

}  // namespace

void MergeBssidList(std::span<std::uint8_t, kScanTableBytes> table) {
  if (!DAZEDUD.bssCache) return;
  std::span<std::uint8_t, kScanTableBytes> repository(DAZEDUD.bssCache.get(), kScanTableBytes);
  const std::vector<std::uint8_t> allowed = AllowedChannels();
  const std::uint64_t now = plat::GetUtcFileTime();

  const std::vector<ScanEntry> fresh = ScanEntries(table);
  std::vector<std::uint8_t> merged(kScanTableBytes);
  WorkingTable working(std::span<std::uint8_t, kScanTableBytes>(merged.data(), kScanTableBytes));
  for (const ScanEntry& entry : fresh) working.Append(entry, now);

  // Neither bssSeen nor the caller's table is written on this path.
  if (QEWL_CheckBssidRepositTime() != 0) {
    // The library keeps its own history: the repository only mirrors the
    // fresh list.
    std::copy(merged.begin(), merged.end(), repository.begin());
    return;
  }

  const std::vector<ScanEntry> known = ScanEntries(repository);
  // Entries past kBssSeenSlots have no stored time and are dropped.
  for (std::size_t index = 0; index < known.size() && index < kBssSeenSlots; ++index) {
    const ScanEntry& entry = known[index];
    if (std::any_of(fresh.begin(), fresh.end(),
                    [&](const ScanEntry& seen) { return SameBssid(seen, entry); })) {
      continue;
    }
    const std::uint64_t seen = DAZEDUD.bssSeen[index];
    // A stored time later than now counts as age 0. With kBssKeepTime at 150,000,000 units of 100
    // ns, an entry seen 10 s ago (age 100,000,000) stays, and one seen 20 s ago leaves.
    const std::uint64_t age = now > seen ? now - seen : 0;
    const std::int32_t channel = QEWL_FrequencyToChannel(entry.fixed.DSConfig);
    const bool channelAllowed =
        channel > 0 && std::find(allowed.begin(), allowed.end(), channel) != allowed.end();
    if (age < kBssKeepTime && channelAllowed) working.Append(entry, seen);
  }

  std::copy(merged.begin(), merged.end(), repository.begin());
  // Clearing first leaves no time from the old order in slots past the merged count.
  std::fill(std::begin(DAZEDUD.bssSeen), std::end(DAZEDUD.bssSeen), 0);
  std::copy(working.Times().begin(), working.Times().end(), std::begin(DAZEDUD.bssSeen));
  // An empty scan leaves the caller's table untouched, while the repository still loses its aged
  // entries.
  if (!fresh.empty()) std::copy(merged.begin(), merged.end(), table.begin());
}

void ClearBssRepository() {
  if (!DAZEDUD.bssCache) return;
  std::fill_n(DAZEDUD.bssCache.get(), kScanTableBytes, std::uint8_t{0});
  std::fill(std::begin(DAZEDUD.bssSeen), std::end(DAZEDUD.bssSeen), 0);
}
