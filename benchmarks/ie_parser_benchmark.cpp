// Decoding of BSS entries the way the library's callers ask for it: a scan
// table of entries laid end to end, each decoded by address into a zeroed
// record. The entries are built from the kinds of networks a survey
// typically finds (home routers with WPS and 802.11n, enterprise networks
// with CCKM and fast roaming, open hotspots, older WPA networks, WAPI, ad
// hoc), with their ordinary elements (SSID, rates, DS parameter, country,
// WMM, vendor elements) around the ones the parser decodes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "dazedud/parsers/ie_parser.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

void Append(Bytes& to, std::initializer_list<std::uint8_t> bytes) { to.insert(to.end(), bytes); }

void Element(Bytes& to, std::uint8_t id, const Bytes& body) {
  to.push_back(id);
  to.push_back(static_cast<std::uint8_t>(body.size()));
  to.insert(to.end(), body.begin(), body.end());
}

void Ssid(Bytes& to, std::string_view ssid) { Element(to, 0, Bytes(ssid.begin(), ssid.end())); }

void CommonElements(Bytes& to, std::string_view ssid, std::uint8_t channel) {
  Ssid(to, ssid);
  Element(to, 1, {0x82, 0x84, 0x8B, 0x96, 0x0C, 0x12, 0x18, 0x24});
  Element(to, 3, {channel});
  Element(to, 5, {0x00, 0x01, 0x00, 0x00});                             // TIM
  Element(to, 7, {'U', 'S', ' ', 0x01, 0x0B, 0x1E});                    // country
  Element(to, 50, {0x30, 0x48, 0x60, 0x6C});                            // extended rates
  Element(to, 221, {0x00, 0x50, 0xF2, 0x02, 0x01, 0x01, 0x80, 0x00,     // WMM parameters
                    0x03, 0xA4, 0x00, 0x00, 0x27, 0xA4, 0x00, 0x00, 0x42, 0x43, 0x5E, 0x00,
                    0x62, 0x32, 0x2F, 0x00});
}

Bytes RsnBody(std::initializer_list<std::uint8_t> akms, std::uint8_t group = 4) {
  Bytes b{0x01, 0x00, 0x00, 0x0F, 0xAC, group, 0x01, 0x00, 0x00, 0x0F, 0xAC, 0x04};
  b.push_back(static_cast<std::uint8_t>(akms.size()));
  b.push_back(0);
  for (std::uint8_t akm : akms) {
    if (akm == 0xCC) {
      Append(b, {0x00, 0x40, 0x96, 0x00});  // CCKM
    } else {
      Append(b, {0x00, 0x0F, 0xAC, akm});
    }
  }
  Append(b, {0x0C, 0x00});
  return b;
}

void Wps(Bytes& to, std::uint16_t passwordId) {
  Element(to, 221, {0x00, 0x50, 0xF2, 0x04,
                    0x10, 0x4A, 0x00, 0x01, 0x10,                    // version
                    0x10, 0x44, 0x00, 0x01, 0x02,                    // configured
                    0x10, 0x41, 0x00, 0x01, 0x01,                    // selected registrar
                    0x10, 0x12, 0x00, 0x02, static_cast<std::uint8_t>(passwordId >> 8),
                    static_cast<std::uint8_t>(passwordId),
                    0x10, 0x53, 0x00, 0x02, 0x42, 0x88,              // registrar's methods
                    0x10, 0x3B, 0x00, 0x01, 0x03,                    // response type
                    0x10, 0x47, 0x00, 0x10, 0x28, 0x80, 0x28, 0x80, 0x28, 0x80, 0x18, 0x80,
                    0xA8, 0x80, 0x00, 0x24, 0xA5, 0x12, 0x34, 0x56,  // UUID-E
                    0x10, 0x3C, 0x00, 0x01, 0x03,                    // RF bands
                    0x10, 0x49, 0x00, 0x06, 0x00, 0x37, 0x2A, 0x00, 0x01, 0x20});
}

void Ht(Bytes& to, std::uint8_t channel, bool forty) {
  Element(to, 45, {0xEE, 0x19, 0x1B, 0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00,
                   0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00});
  Element(to, 61, {channel, static_cast<std::uint8_t>(forty ? 0x05 : 0x00), 0x04, 0x00, 0x00, 0x00,
                   0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                   0x00, 0x00});
  Element(to, 127, {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x40});
}

// The elements of one network of kind `kind`; `n` varies names and channels.
Bytes NetworkElements(int kind, int n) {
  Bytes e;
  const auto channel = static_cast<std::uint8_t>(1 + n % 11);
  switch (kind) {
    case 0:  // home router: WPA2-PSK, WPS push button, 40 MHz
      CommonElements(e, "HomeNetwork-5G-Extended", channel);
      Element(e, 48, RsnBody({2}));
      Ht(e, channel, true);
      Wps(e, 0x0004);
      Element(e, 221, {0x00, 0x10, 0x18, 0x02, 0x00, 0x00, 0x1C, 0x00, 0x00});
      break;
    case 1:  // enterprise: WPA2 with CCKM and fast roaming, Aironet element
      CommonElements(e, "corp-wireless", channel);
      Element(e, 48, RsnBody({1, 3, 0xCC}));
      Element(e, 54, {0x4A, 0x1F, 0x01});
      Ht(e, channel, false);
      Element(e, 133, {0x00, 0x00, 0x8F, 0x00, 0x0F, 0x00, 0xFF, 0x03, 0x18, 0x00, 'A', 'P', '-', 'F', 'L', '2',
                       0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x27});
      Element(e, 221, {0x00, 0x40, 0x96, 0x03, 0x05});
      break;
    case 2:  // open hotspot
      CommonElements(e, "Airport Free WiFi", channel);
      Ht(e, channel, false);
      break;
    case 3:  // older router: WPA and WPA2 mixed, TKIP and CCMP, WPS PIN
      CommonElements(e, "NETGEAR42", channel);
      Element(e, 221, {0x00, 0x50, 0xF2, 0x01, 0x01, 0x00, 0x00, 0x50, 0xF2, 0x02, 0x01, 0x00,
                       0x00, 0x50, 0xF2, 0x02, 0x01, 0x00, 0x00, 0x50, 0xF2, 0x02});
      Element(e, 48, RsnBody({2}, 2));
      Wps(e, 0x0000);
      break;
    case 4:  // WAPI with certificates
      CommonElements(e, "wapi-office", channel);
      Element(e, 68, {0x01, 0x00, 0x01, 0x00, 0x00, 0x14, 0x72, 0x01, 0x01, 0x00, 0x00, 0x14, 0x72, 0x01,
                      0x00, 0x14, 0x72, 0x01, 0x00, 0x00});
      break;
    default:  // ad hoc WPA-None
      CommonElements(e, "laptop-adhoc", channel);
      Element(e, 221, {0x00, 0x50, 0xF2, 0x01, 0x01, 0x00, 0x00, 0x50, 0xF2, 0x02, 0x01, 0x00,
                       0x00, 0x50, 0xF2, 0x02, 0x01, 0x00, 0x00, 0x50, 0xF2, 0x00});
      break;
  }
  return e;
}

// A scan table body of `count` entries laid end to end.
Bytes ScanEntries(int count) {
  Bytes table;
  for (int n = 0; n < count; ++n) {
    Bytes ies(8, 0x11);                   // timestamp
    Append(ies, {0x64, 0x00, 0x11, 0x04});  // beacon interval 100, capability
    const Bytes elements = NetworkElements(n % 6, n);
    ies.insert(ies.end(), elements.begin(), elements.end());
    BSS_ENTRY fixed{};
    // Lengths are padded to whole 4-byte words, as drivers lay entries out.
    fixed.Length = static_cast<std::uint32_t>((sizeof fixed + ies.size() + 3) / 4 * 4);
    fixed.IELength = static_cast<std::uint32_t>(ies.size());
    fixed.BeaconPeriod = 100;
    const std::size_t at = table.size();
    table.resize(at + fixed.Length);
    std::memcpy(table.data() + at, &fixed, sizeof fixed);
    std::memcpy(table.data() + at + sizeof fixed, ies.data(), ies.size());
  }
  return table;
}

void BM_ParseScanEntries(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const Bytes table = ScanEntries(count);
  // Entries start on 4-byte boundaries in a real table; so they do here.
  std::vector<std::uint32_t> aligned((table.size() + 3) / 4);
  std::memcpy(aligned.data(), table.data(), table.size());
  const auto* base = reinterpret_cast<const std::uint8_t*>(aligned.data());

  for (auto _ : state) {
    std::size_t at = 0;
    for (int n = 0; n < count; ++n) {
      const auto& entry = *reinterpret_cast<const BSS_ENTRY*>(base + at);
      PARSED_IE ie{};
      dz::ParseBssEntryAt(entry, ie);
      benchmark::DoNotOptimize(ie);
      at += entry.Length;
    }
  }
  state.SetItemsProcessed(state.iterations() * count);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(table.size()));
  state.counters["per_entry"] = benchmark::Counter(static_cast<double>(count),
                                                   benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
  state.counters["entry_bytes"] = static_cast<double>(table.size()) / count;
}
BENCHMARK(BM_ParseScanEntries)->Arg(50)->Arg(500)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
