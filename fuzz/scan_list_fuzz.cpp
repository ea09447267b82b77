// Fuzzes the program's side of the scan list: the size protocol against a
// library that answers anything, the walk of the 64 KiB table it fills and
// the merge into the BSS repository, over a few scans in a row.
//
// The input is a series of scans, each a 14-byte header and the bytes the
// library holds for it (little-endian):
//   u8  flags      bit 0: the bytes after the count are repeated to fill
//                  the table (else the rest is zero), bit 1: the library
//                  keeps its own history, bit 2: the clock steps back
//   u8  channels   which channels the region allows (0-3, see AllowedSet)
//   u16 step       clock step before the scan, in 10 ms
//   u32 needed     the size the library asks for
//   i32 result     its answer once the size offered is enough
//   u16 length     bytes of the table that follow (fewer when the input ends)
// The fake library writes `needed` bytes when offered that many, so a
// reader that offered more than its table holds is caught writing past it.
// Besides the sanitizers' checks, the repository must stay a well-formed
// table of at most 1,024 entries with one last-seen time each, and the
// caller's merged list must start with the fresh entries.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

#include "dazedud/world/channels.h"
#include "driver/bss_repository.h"
#include "driver/scan_list_reader.h"
#include "driver/scan_table.h"
#include "driver/shared_state.h"
#include "platform/clock.h"
#include "platform/debug_output.h"

// What the driver code needs of its surroundings: the shared state, the
// clock and the debug output, here without a platform backend.
DazedudState DAZEDUD;

namespace {

// A UTC file time in 2026.
std::uint64_t gNow = 134100000000000000ULL;

}  // namespace

std::uint64_t plat::GetUtcFileTime() { return gNow; }
void plat::OutputDebugText(const char*) {}

namespace {

constexpr std::size_t kHeaderSize = 14;
constexpr std::size_t kMaxScans = 8;
// Bytes the fake writes at most: enough to be caught past a 64 KiB table.
constexpr std::size_t kMostWritten = kScanTableBytes + 16;

struct Scan {
  bool tiled = false;
  bool keepsHistory = false;
  bool backwards = false;
  std::uint8_t channels = 0;
  std::uint16_t step = 0;
  std::uint32_t needed = 0;
  std::int32_t result = 0;
  std::span<const std::uint8_t> bytes;
};

struct Library {
  Scan scan;
  std::vector<std::uint8_t> image;  // what the library writes, kMostWritten bytes
};
Library gLibrary;

std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
  return std::uint32_t{b[at]} | std::uint32_t{b[at + 1]} << 8 | std::uint32_t{b[at + 2]} << 16 |
         std::uint32_t{b[at + 3]} << 24;
}

std::vector<Scan> ReadScans(std::span<const std::uint8_t> input) {
  std::vector<Scan> scans;
  while (input.size() >= kHeaderSize && scans.size() < kMaxScans) {
    Scan scan;
    scan.tiled = (input[0] & 1) != 0;
    scan.keepsHistory = (input[0] & 2) != 0;
    scan.backwards = (input[0] & 4) != 0;
    scan.channels = input[1] & 3;
    scan.step = static_cast<std::uint16_t>(input[2] | input[3] << 8);
    scan.needed = U32(input, 4);
    scan.result = static_cast<std::int32_t>(U32(input, 8));
    const std::size_t length = static_cast<std::size_t>(input[12] | input[13] << 8);
    input = input.subspan(kHeaderSize);
    scan.bytes = input.first(std::min(length, input.size()));
    input = input.subspan(scan.bytes.size());
    scans.push_back(scan);
  }
  return scans;
}

std::vector<std::uint8_t> Image(const Scan& scan) {
  std::vector<std::uint8_t> image(kMostWritten, 0);
  std::copy_n(scan.bytes.begin(), std::min(scan.bytes.size(), image.size()), image.begin());
  constexpr std::size_t kCount = sizeof(SCAN_LIST_HEADER);
  if (!scan.tiled || scan.bytes.size() <= kCount) return image;
  const std::span<const std::uint8_t> entries = scan.bytes.subspan(kCount);
  for (std::size_t at = kCount; at < image.size(); at += entries.size()) {
    std::copy_n(entries.begin(), std::min(entries.size(), image.size() - at), image.begin() + at);
  }
  return image;
}

// The library's calls as the reader and the merge make them.
std::int32_t SiteSurveyQuery(void* table, std::uint32_t* size) {
  const Scan& scan = gLibrary.scan;
  if (*size < scan.needed) {
    *size = scan.needed;
    return QEWL_ERROR_BUFFER_TOO_SMALL;
  }
  std::memcpy(table, gLibrary.image.data(), std::min<std::size_t>(scan.needed, kMostWritten));
  *size = scan.needed;
  return scan.result;
}

std::int32_t QueryWirelessMode(std::int32_t* mode) { return *mode = 5; }
std::int32_t ConvertPhyModeToAdHocMode(std::int32_t mode, std::int32_t*) { return mode; }

std::vector<std::uint8_t> AllowedSet(std::uint8_t choice) {
  switch (choice) {
    case 0: return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    case 1: return {};
    case 2: return {36, 40, 44, 48, 149, 153, 157, 161, 165};
    default: {
      std::vector<std::uint8_t> all;
      for (std::int32_t channel = 1; channel <= 196 && all.size() < 63; ++channel) {
        if (dz::IsChannel(channel)) all.push_back(static_cast<std::uint8_t>(channel));
      }
      return all;
    }
  }
}

std::int32_t GetAvailableChannels(std::int32_t, std::int32_t, std::int32_t, std::uint8_t* channels,
                                  std::int32_t* count, std::int32_t) {
  const std::vector<std::uint8_t> allowed = AllowedSet(gLibrary.scan.channels);
  const auto stored = std::min<std::size_t>(allowed.size(), static_cast<std::size_t>(std::max(*count, 0)));
  std::copy_n(allowed.begin(), stored, channels);
  *count = static_cast<std::int32_t>(stored);
  return QEWL_ERROR_SUCCESS;
}

std::int32_t CheckBssidRepositTime() { return gLibrary.scan.keepsHistory ? 1 : 0; }
std::int32_t FrequencyToChannel(std::uint32_t kHz) { return dz::FrequencyKHzToChannel(kHz); }

void Bind() {
  DAZEDUD.QEWL_SiteSurveyQuery = SiteSurveyQuery;
  DAZEDUD.QEWL_QueryWirelessMode = QueryWirelessMode;
  DAZEDUD.QEWL_ConvertPhyModeToAdHocMode = ConvertPhyModeToAdHocMode;
  DAZEDUD.QEWL_GetAvailableChannels = GetAvailableChannels;
  DAZEDUD.QEWL_CheckBssidRepositTime = CheckBssidRepositTime;
  DAZEDUD.QEWL_FrequencyToChannel = FrequencyToChannel;
  DAZEDUD.nDebugMode = 1;
}

std::uint32_t CountOf(std::span<const std::uint8_t> table) { return U32(table, 0); }

bool SameEntry(const ScanEntry& a, const ScanEntry& b) {
  return a.bytes.size() == b.bytes.size() && std::equal(a.bytes.begin(), a.bytes.end(), b.bytes.begin());
}

bool SameBssid(const ScanEntry& a, const ScanEntry& b) {
  return std::equal(std::begin(a.fixed.MacAddress), std::end(a.fixed.MacAddress), b.fixed.MacAddress);
}

void Check(bool holds) {
  if (!holds) std::abort();
}

void CheckAfterMerge(const Scan& scan, const std::vector<std::uint8_t>& before,
                     std::span<const std::uint8_t> table) {
  const std::vector<ScanEntry> fresh = ScanEntries(before);
  const std::span<const std::uint8_t> repository(DAZEDUD.bssCache.get(), kScanTableBytes);
  const std::vector<ScanEntry> kept = ScanEntries(repository);
  // The repository is a table of well-formed entries, its count theirs.
  Check(kept.size() == CountOf(repository) && kept.size() <= kBssSeenSlots);
  // Every fresh entry opens it, in order.
  Check(kept.size() >= fresh.size());
  for (std::size_t i = 0; i < fresh.size(); ++i) Check(SameEntry(fresh[i], kept[i]));
  // The caller sees the merged list when the scan found networks and the
  // library keeps no history of its own, else what the library left.
  const bool merged = !fresh.empty() && !scan.keepsHistory;
  const std::span<const std::uint8_t> expected = merged ? repository : std::span<const std::uint8_t>(before);
  Check(std::equal(table.begin(), table.end(), expected.begin()));
  if (scan.keepsHistory) {
    // The repository only mirrors the library's list.
    Check(kept.size() == fresh.size());
    return;
  }
  // One last-seen time per entry and none beyond; the fresh ones seen now.
  for (std::size_t i = 0; i < fresh.size(); ++i) Check(DAZEDUD.bssSeen[i] == gNow);
  for (std::size_t i = kept.size(); i < kBssSeenSlots; ++i) Check(DAZEDUD.bssSeen[i] == 0);
  // The carried ones: missed by this scan, seen within the keep time, on
  // an allowed channel.
  const std::vector<std::uint8_t> allowed = AllowedSet(scan.channels);
  for (std::size_t i = fresh.size(); i < kept.size(); ++i) {
    Check(std::none_of(fresh.begin(), fresh.end(), [&](const ScanEntry& f) { return SameBssid(f, kept[i]); }));
    const std::uint64_t seen = DAZEDUD.bssSeen[i];
    Check(seen > gNow || gNow - seen < kBssKeepTime);
    const std::int32_t channel = dz::FrequencyKHzToChannel(kept[i].fixed.DSConfig);
    Check(std::find(allowed.begin(), allowed.end(), channel) != allowed.end());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Bind();
  DAZEDUD.bssCache = std::make_unique<std::uint8_t[]>(kBssCacheBytes);
  std::fill(std::begin(DAZEDUD.bssSeen), std::end(DAZEDUD.bssSeen), 0);
  // The page's table, exactly 64 KiB so that a write past it is caught.
  const auto table = std::make_unique<std::uint8_t[]>(kScanTableBytes);
  const std::span<std::uint8_t, kScanTableBytes> view(table.get(), kScanTableBytes);

  for (const Scan& scan : ReadScans({data, size})) {
    gLibrary.scan = scan;
    gLibrary.image = Image(scan);
    const std::uint64_t step = std::uint64_t{scan.step} * 100000;
    gNow = scan.backwards ? gNow - step : gNow + step;

    QueryScanList(view);
    const std::vector<std::uint8_t> before(view.begin(), view.end());
    MergeBssidList(view);
    CheckAfterMerge(scan, before, view);
  }
  DAZEDUD.bssCache.reset();
  return 0;
}
