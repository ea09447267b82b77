/*
 * Simulates what the adapter picks up from the scenario's networks: a seeded, smoothly wandering
 * RSSI per network, the scan-list entry for each network it hears, and the list a finished scan
 * leaves in the Simulator. A site survey runs on a library thread that sleeps on its wake event
 * until the scan's end time, fills the list with CompleteScan under the lock, and calls the
 * collected completion functions after releasing it. Background scans need no thread, because
 * CatchUpBackgroundScans applies the latest one that should have ended. StartSiteSurvey, RunScan,
 * NudgeScan and StopScans share the scan state in sim.scan.
 */
#include "dazedud/world/radio.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <thread>
#include <utility>

#include "dazedud/core/host.h"
#include "dazedud/world/ie_builder.h"

namespace dz {
namespace {

// Points of the RSSI wander lie this far apart.
constexpr std::int64_t kWanderStepMs = 10000;

std::uint64_t SplitMix(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ULL;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
  return x ^ (x >> 31);
}

// The wander's point number `index`, between -1 and 1.
double WanderPoint(std::uint64_t seed, std::int64_t index) {
  // The index is scrambled before the seed is mixed in, so each point depends only on seed and
  // index, and networks with different seeds get unrelated sequences.
  const std::uint64_t bits = SplitMix(seed ^ SplitMix(static_cast<std::uint64_t>(index)));
  // The top 53 bits divided by 2^52 lie in [0, 2), so subtracting 1 gives [-1, 1).
  return static_cast<double>(bits >> 11) / static_cast<double>(1ULL << 52) - 1.0;
}

// Rounds toward negative infinity. C++ division truncates toward zero, so a nonzero remainder with
// mixed signs steps the quotient down: -1 / 10000 gives -1, not 0, which keeps step 0 from being
// twice as long.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

bool HasCckRate(const NetworkDescription& n) {
  return std::any_of(n.rates.begin(), n.rates.end(), [](std::uint8_t rate) {
    const int units = rate & 0x7F;
    return units == 2 || units == 4 || units == 11 || units == 22;
  });
}

// Whether the adapter, running `mode` on `channels`, hears a network.
bool Hears(std::int32_t mode, const std::vector<std::uint8_t>& channels,
           const NetworkDescription& network) {
  if (mode == 1 && !HasCckRate(network)) return false;
  if (mode == 6 && !network.ht.enabled) return false;
  return std::find(channels.begin(), channels.end(), network.channel) != channels.end();
}

// The body of a scan thread: waits for the scan's end on the library's
// clock, fills the list and tells the completion functions; or ends early
// when told to stop or when the adapter can no longer scan.
void RunScan(const std::shared_ptr<LibraryThread>& self) {
  Simulator& sim = Simulator::Get();
  const Host& host = Host::Get();
  // Also when the thread is ended from outside while it waits.
  struct Finish {
    Simulator& sim;
    const std::shared_ptr<LibraryThread>& self;
    // Runs on every exit from RunScan. It clears the shared scan state only while this thread is
    // still current, so a stopped or replaced thread cannot wipe a newer scan's callbacks. It sets
    // finished under the lock in either case.
    ~Finish() {
      auto lock = sim.Acquire();
      if (sim.scan.current == self) {
        sim.scan.running = false;
        sim.scan.callbacks.clear();
        sim.scan.current.reset();
      }
      self->finished = true;
    }
  } finish{sim, self};

  std::vector<SITE_SURVEY_CALLBACK> completed;
  plat::Hwnd notify = nullptr;
  for (;;) {
    std::int64_t waitMs = 0;
    {
      auto lock = sim.Acquire();
      self->runsOn = std::this_thread::get_id();
      if (self->stop || sim.scan.current != self) return;
      const std::int64_t now = host.NowMs();
      if (!sim.DriverReady(now) || !sim.RadioOn()) {
        notify = sim.NotifyWindow();
        sim.scan.current.reset();
        sim.scan.running = false;
        sim.scan.callbacks.clear();
        break;
      }
      if (now >= sim.scan.doneAtMs) {
        // The callbacks are moved out and called only after the lock scope ends, so a completion
        // function may start another survey through StartSiteSurvey. The clear leaves the
        // moved-from vector definitely empty.
        CompleteScan(sim, now);
        completed = std::move(sim.scan.callbacks);
        sim.scan.callbacks.clear();
        sim.scan.current.reset();
        sim.scan.running = false;
        break;
      }
      waitMs = sim.scan.doneAtMs - now;
    }
    host.WaitEvent(self->wake,
                   static_cast<std::uint32_t>(std::min<std::int64_t>(waitMs, 0x7FFFFFFF)));
  }
  for (SITE_SURVEY_CALLBACK callback : completed) callback();
  if (notify) host.Post(notify, kScanStateMessage, 0, 0);
}

}  // namespace

std::int32_t RssiAt(const NetworkDescription& network, std::int64_t nowMs) {
  const std::int64_t index = FloorDiv(nowMs, kWanderStepMs);
  const double along = static_cast<double>(nowMs - index * kWanderStepMs) / kWanderStepMs;
  const double from = WanderPoint(network.seed, index);
  const double to = WanderPoint(network.seed, index + 1);
  // along is the part of the 10 s step already passed. The curve 3t² - 2t³ has zero slope at both
  // ends, so there are no kinks at the points. Example: at 25000 ms the index is 2 and along is
  // 0.5, so eased is 0.5; with points 0.2 and -0.6 and rssiWander 3, the wander is -0.6, and a
  // base of -60 rounds to -61.
  const double eased = along * along * (3 - 2 * along);
  const double wander = network.rssiWander * (from + (to - from) * eased);
  const auto rssi = static_cast<std::int32_t>(std::lround(network.rssi + wander));
  return std::clamp(rssi, -120, 0);
}

std::int32_t RssiToPercent(std::int32_t rssi) {
  if (rssi <= -95) return 0;
  if (rssi >= -35) return 100;
  return (rssi + 95) * 100 / 60;
}

std::int32_t ReportedPercent(const Simulator& sim, std::int32_t rssi) {
  const AdapterDescription* adapter = sim.CurrentAdapter();
  return RssiToPercent(rssi) + (adapter ? adapter->signalPercentOffset : 0);
}

std::vector<std::uint8_t> BuildBssEntry(const NetworkDescription& network, std::int64_t nowMs) {
  const std::vector<std::uint8_t> elements = BuildElements(network);
  // The seed's remainder gives each network its own timestamp offset, and the clock adds 1000 µs
  // per millisecond, so repeated scans show the timestamp advancing.
  const std::uint64_t timestampUs =
      network.seed % 86400000000ULL + static_cast<std::uint64_t>(nowMs) * 1000;
  const auto fixedFields = BuildFixedFields(network, timestampUs);

  BSS_ENTRY fixed{};
  std::copy(network.bssid.begin(), network.bssid.end(), fixed.MacAddress);
  if (!network.hidden) {
    fixed.SsidLength = static_cast<std::uint32_t>(network.ssid.size());
    std::memcpy(fixed.Ssid, network.ssid.data(), network.ssid.size());
  }
  fixed.Privacy = RequiresPrivacy(network.security) ? 1 : 0;
  fixed.Rssi = RssiAt(network, nowMs);
  const bool fiveGHz = BandOfChannel(network.channel) == Band::k5GHz;
  const bool ofdm = std::any_of(network.rates.begin(), network.rates.end(), [](std::uint8_t r) {
    const int units = r & 0x7F;
    return units != 2 && units != 4 && units != 11 && units != 22;
  });
  // The type is 2 on 5 GHz. Otherwise it is 3 when any rate lies outside the 802.11b set and 1
  // when none does: {0x82, 0x84, 0x8B, 0x96} gives 1, adding 0x0C gives 3, and no rates gives 1.
  fixed.NetworkTypeInUse = fiveGHz ? 2 : ofdm ? 3 : 1;
  fixed.ConfigurationLength = 32;
  fixed.BeaconPeriod = network.beaconInterval;
  fixed.DSConfig = ChannelToFrequencyKHz(network.channel);
  fixed.FHConfig[0] = 16;  // length of the (unused) frequency-hopping part
  fixed.InfrastructureMode = network.adHoc ? 0 : 1;
  std::copy_n(network.rates.begin(), std::min<std::size_t>(network.rates.size(), 16),
              fixed.SupportedRates);
  fixed.IELength = static_cast<std::uint32_t>(fixedFields.size() + elements.size());
  const std::size_t used = sizeof fixed + fixed.IELength;
  // Rounded up to a multiple of 4: a 116-byte fixed part plus 57 bytes of IEs is 173, stored as
  // 176. The vector below is zero-filled, so the padding bytes are 0.
  fixed.Length = static_cast<std::uint32_t>((used + 3) / 4 * 4);

  std::vector<std::uint8_t> entry(fixed.Length, 0);
  std::memcpy(entry.data(), &fixed, sizeof fixed);
  std::copy(fixedFields.begin(), fixedFields.end(), entry.begin() + sizeof fixed);
  std::copy(elements.begin(), elements.end(),
            entry.begin() + static_cast<std::ptrdiff_t>(sizeof fixed + fixedFields.size()));
  return entry;
}

void CompleteScan(Simulator& sim, std::int64_t nowMs) {
  std::vector<ListedBss> found;
  if (const AdapterState* state = sim.CurrentState(); state && sim.RadioOn()) {
    const std::int32_t mode = state->wirelessMode;
    const std::vector<std::uint8_t> channels = AvailableChannels(sim.Capabilities(), mode, false);
    for (const NetworkDescription& network : sim.networks) {
      if (Hears(mode, channels, network)) {
        found.push_back({network.bssid, BuildBssEntry(network, nowMs), nowMs});
      }
    }
  }
  const ScanDescription& scanning = sim.scenario().scan;
  // Held-over entries keep their old bytes and lastSeenMs, so history time runs from the last scan
  // that heard them. With historyMs 60000 and lastSeenMs 10000, an entry survives a scan at 65000
  // but not one at 71000.
  if (scanning.keepsHistory) {
    for (ListedBss& listed : sim.bssList) {
      const bool seen = std::any_of(found.begin(), found.end(), [&](const ListedBss& f) {
        return f.bssid == listed.bssid;
      });
      if (!seen && nowMs - listed.lastSeenMs < scanning.historyMs) found.push_back(std::move(listed));
    }
  }
  sim.bssList = std::move(found);
  sim.lastScanMs = nowMs;
}

bool AdapterHears(const Simulator& sim, const NetworkDescription& network) {
  const AdapterState* state = sim.CurrentState();
  if (!state || !sim.RadioOn()) return false;
  const std::int32_t mode = state->wirelessMode;
  return Hears(mode, AvailableChannels(sim.Capabilities(), mode, false), network);
}

void CatchUpBackgroundScans(Simulator& sim, std::int64_t nowMs) {
  const ScanDescription& scanning = sim.scenario().scan;
  if (scanning.backgroundPeriodMs == 0 || !sim.DriverReady(nowMs) || !sim.RadioOn()) return;
  const std::int64_t first = std::max(sim.readyAtMs, sim.radioOnSinceMs) + scanning.timeMs;
  if (nowMs < first) return;
  const std::int64_t period = scanning.backgroundPeriodMs;
  // Example: ready at 1000, radio on at 3000 and timeMs 2000 give first = 5000; with a 30000
  // period, latest at 70000 is 65000. Only that one scan is applied, since each scan replaces the
  // list, and it is skipped when lastScanMs is already at or past it.
  const std::int64_t latest = first + (nowMs - first) / period * period;
  if (latest > sim.lastScanMs) CompleteScan(sim, latest);
}

std::vector<std::uint8_t> ScanTable(const Simulator& sim, bool& whole) {
  std::vector<const ListedBss*> listed;
  std::size_t size = 4;
  for (const ListedBss& bss : sim.bssList) {
    listed.push_back(&bss);
    size += bss.entry.size();
  }
  whole = size <= kMaxScanTableSize;
  if (!whole) {
    const auto rssi = [](const ListedBss* bss) {
      std::int32_t value = 0;
      // memcpy reads the RSSI out of the entry's bytes without needing any alignment. stable_sort
      // keeps list order among equal values.
      std::memcpy(&value, bss->entry.data() + offsetof(BSS_ENTRY, Rssi), sizeof value);
      return value;
    };
    std::stable_sort(listed.begin(), listed.end(), [&rssi](const auto* a, const auto* b) {
      return rssi(a) > rssi(b);
    });
  }
  std::vector<std::uint8_t> table(4, 0);
  std::uint32_t count = 0;
  for (const ListedBss* bss : listed) {
    // Stops at the first entry that does not fit; smaller entries after it are not tried.
    if (table.size() + bss->entry.size() > kMaxScanTableSize) break;
    table.insert(table.end(), bss->entry.begin(), bss->entry.end());
    ++count;
  }
  std::memcpy(table.data(), &count, sizeof count);
  return table;
}

std::int32_t StartSiteSurvey(SITE_SURVEY_CALLBACK callback) {
  Simulator& sim = Simulator::Get();
  const Host& host = Host::Get();
  std::int32_t result = 0;
  plat::Hwnd refusedTo = nullptr;
  LibraryThreads ended;
  {
    auto lock = sim.Acquire();
    const std::int64_t now = host.NowMs();
    if (!sim.DriverReady(now) || !sim.RadioOn()) {
      refusedTo = sim.NotifyWindow();
    } else {
      result = QEWL_ERROR_SUCCESS;
      ScanState& scan = sim.scan;
      // A null callback starts or joins the scan without being stored. A duplicate is stored once,
      // so it runs once per completion.
      if (callback && std::find(scan.callbacks.begin(), scan.callbacks.end(), callback) ==
                          scan.callbacks.end()) {
        scan.callbacks.push_back(callback);
      }
      if (!scan.running) {
        scan.running = true;
        scan.doneAtMs = now + sim.scenario().scan.timeMs;
        auto thread = std::make_shared<LibraryThread>();
        thread->wake = host.CreateEvent();
        thread->handle = host.StartThread([thread] { RunScan(thread); });
        // scan.current is set before the lock is released, and RunScan takes the lock first, so
        // the new thread always finds itself current.
        scan.current = thread;
        scan.threads.push_back(thread);
      }
    }
    ended = TakeThreads(sim.scan.threads, false);
  }
  // Joined after the lock scope ends, because a scan thread takes the lock both in its loop and in
  // Finish.
  JoinThreads(ended);
  if (refusedTo) host.Post(refusedTo, kScanStateMessage, 0, 0);
  return result;
}

void NudgeScan(Simulator& sim) {
  if (sim.scan.current) Host::Get().SetEvent(sim.scan.current->wake);
}

void StopScans(Simulator& sim) {
  LibraryThreads threads;
  {
    auto lock = sim.Acquire();
    // Every thread is marked, not only the current one. Each returns at its next check, and its
    // Finish only marks it finished. The wake events are set after unlocking.
    for (const auto& thread : sim.scan.threads) thread->stop = true;
    sim.scan.running = false;
    sim.scan.callbacks.clear();
    sim.scan.current.reset();
    threads = TakeThreads(sim.scan.threads, true);
  }
  for (const auto& thread : threads) Host::Get().SetEvent(thread->wake);
  JoinThreads(threads);
}

}  // namespace dz
