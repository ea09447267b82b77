// Decoding of BSS entries the way the library's callers ask for it: a scan
// table of entries laid end to end, each decoded by address into a record,
// through the parser and through the exported entry point (which also
// notes the call in the library's call log), beside a yardstick: the plain
// element walk with RSN and WPA suite decoding that a supplicant makes of
// each scan result. The ratios to the yardstick close the run. The entries
// are built from the kinds of networks a survey typically finds (home
// routers with WPS and 802.11n, enterprise networks with CCKM and fast
// roaming, open hotspots, older WPA networks, WAPI, ad hoc), with their
// ordinary elements (SSID, rates, DS parameter, country, WMM, vendor
// elements) around the ones the parser decodes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "dazedud/core/exports.h"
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

// --- The yardstick: a supplicant's walk ------------------------------------

// What a supplicant keeps of a scan result's elements: where each element
// it knows is and how long it is (an element of a fixed size that has
// another is counted as malformed and left out), and the RSN and WPA
// suites decoded into its own cipher and key-management flags.
struct KnownElement {
  const std::uint8_t* body = nullptr;
  std::uint8_t length = 0;
};

struct ScanResultElements {
  KnownElement ssid, rates, dsParameters, tim, ibss, country, erp, extendedRates, rsn,
      mobilityDomain, htCapabilities, htOperation, secondaryChannelOffset, extendedCapabilities,
      wapi, aironet, wpa, wmm, wps, ccx;
  int malformed = 0, unknown = 0;
};

struct SuiteData {
  std::uint32_t groupCipher = 0, pairwiseCiphers = 0, keyManagement = 0, groupManagementCipher = 0;
  std::uint16_t capabilities = 0, pmkidCount = 0;
  bool valid = false;
};

std::uint32_t SelectorAt(const std::uint8_t* p) {
  return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

// The supplicant's own flags for the suites it knows, 0 for others.
std::uint32_t CipherFlag(std::uint32_t selector, std::uint32_t oui) {
  if (selector >> 8 != oui) return 0;
  switch (selector & 0xFF) {
    case 0: return 1u << 0;   // use group
    case 1: return 1u << 1;   // WEP-40
    case 2: return 1u << 2;   // TKIP
    case 4: return 1u << 3;   // CCMP
    case 5: return 1u << 4;   // WEP-104
    case 6: return 1u << 5;   // BIP
    case 8: return 1u << 6;   // GCMP
    default: return 0;
  }
}

std::uint32_t KeyManagementFlag(std::uint32_t selector, std::uint32_t oui) {
  if (selector == 0x00409600) return 1u << 10;  // CCKM
  if (selector >> 8 != oui) return 0;
  switch (selector & 0xFF) {
    case 0: return 1u << 0;  // none
    case 1: return 1u << 1;  // 802.1X
    case 2: return 1u << 2;  // PSK
    case 3: return 1u << 3;  // FT 802.1X
    case 4: return 1u << 4;  // FT PSK
    case 5: return 1u << 5;  // 802.1X SHA-256
    case 6: return 1u << 6;  // PSK SHA-256
    case 8: return 1u << 7;  // SAE
    default: return 0;
  }
}

// The shared layout of RSN and WPA (after its OUI and type): version,
// group cipher, pairwise list, AKM list, capabilities, then for RSN the
// PMKID list and the group management cipher; whatever is left out takes
// the default.
SuiteData DecodeSuites(const std::uint8_t* p, std::size_t length, std::uint32_t oui) {
  SuiteData d;
  d.groupCipher = d.pairwiseCiphers = oui == 0x000FAC ? 1u << 3 : 1u << 2;
  d.keyManagement = 1u << 1;
  if (length < 2 || (p[0] | p[1] << 8) != 1) return d;
  p += 2;
  length -= 2;
  if (length >= 4) {
    d.groupCipher = CipherFlag(SelectorAt(p), oui);
    p += 4;
    length -= 4;
  }
  const auto list = [&](std::uint32_t& flags, auto flag) {
    if (length < 2) return true;
    const std::size_t count = p[0] | p[1] << 8;
    p += 2;
    length -= 2;
    if (count * 4 > length) return false;
    flags = 0;
    for (std::size_t i = 0; i < count; ++i, p += 4) flags |= flag(SelectorAt(p), oui);
    length -= count * 4;
    return true;
  };
  if (!list(d.pairwiseCiphers, CipherFlag) || !list(d.keyManagement, KeyManagementFlag)) return d;
  if (length >= 2) {
    d.capabilities = static_cast<std::uint16_t>(p[0] | p[1] << 8);
    p += 2;
    length -= 2;
  }
  if (length >= 2) {
    d.pmkidCount = static_cast<std::uint16_t>(p[0] | p[1] << 8);
    p += 2;
    length -= 2;
    if (d.pmkidCount * 16u > length) return d;
    p += d.pmkidCount * 16u;
    length -= d.pmkidCount * 16u;
  }
  if (length >= 4) d.groupManagementCipher = CipherFlag(SelectorAt(p), oui);
  d.valid = true;
  return d;
}

struct ScanResult {
  ScanResultElements elements;
  SuiteData rsn, wpa;
  std::uint16_t beaconInterval = 0;
};

// Keeps an element when its length is one the element may have.
void Put(KnownElement& slot, const std::uint8_t* body, std::uint8_t length, std::size_t least,
         std::size_t most, int& malformed) {
  if (length < least || length > most) {
    ++malformed;
    return;
  }
  slot = {body, length};
}

// Walks the elements after the fixed fields and decodes RSN and WPA.
void ReferenceWalk(const BSS_ENTRY& entry, ScanResult& result) {
  result = ScanResult{};
  const auto* ies = reinterpret_cast<const std::uint8_t*>(&entry) + sizeof entry;
  if (entry.IELength < dz::kFixedBeaconFieldsSize) return;
  result.beaconInterval = static_cast<std::uint16_t>(ies[8] | ies[9] << 8);
  const std::uint8_t* p = ies + dz::kFixedBeaconFieldsSize;
  const std::uint8_t* end = ies + entry.IELength;
  ScanResultElements& e = result.elements;
  int& bad = e.malformed;
  while (end - p >= 2) {
    const std::uint8_t id = p[0], length = p[1];
    const std::uint8_t* body = p + 2;
    if (length > end - body) {
      ++bad;
      break;
    }
    switch (id) {
      case 0: Put(e.ssid, body, length, 0, 32, bad); break;
      case 1: Put(e.rates, body, length, 1, 8, bad); break;
      case 3: Put(e.dsParameters, body, length, 1, 1, bad); break;
      case 5: Put(e.tim, body, length, 4, 254, bad); break;
      case 6: Put(e.ibss, body, length, 2, 2, bad); break;
      case 7: Put(e.country, body, length, 3, 255, bad); break;
      case 42: Put(e.erp, body, length, 1, 1, bad); break;
      case 45: Put(e.htCapabilities, body, length, 26, 26, bad); break;
      case 48: Put(e.rsn, body, length, 2, 255, bad); break;
      case 50: Put(e.extendedRates, body, length, 1, 255, bad); break;
      case 54: Put(e.mobilityDomain, body, length, 3, 3, bad); break;
      case 61: Put(e.htOperation, body, length, 22, 22, bad); break;
      case 62: Put(e.secondaryChannelOffset, body, length, 1, 1, bad); break;
      case 68: Put(e.wapi, body, length, 2, 255, bad); break;
      case 127: Put(e.extendedCapabilities, body, length, 1, 255, bad); break;
      case 133: Put(e.aironet, body, length, 9, 255, bad); break;
      case 221: {
        if (length < 4) {
          ++bad;
          break;
        }
        switch (SelectorAt(body)) {
          case 0x0050F201: Put(e.wpa, body, length, 6, 255, bad); break;
          case 0x0050F202: Put(e.wmm, body, length, 7, 255, bad); break;
          case 0x0050F204: Put(e.wps, body, length, 4, 255, bad); break;
          case 0x00409603: Put(e.ccx, body, length, 5, 255, bad); break;
          default: ++e.unknown; break;
        }
        break;
      }
      default: ++e.unknown; break;
    }
    p = body + length;
  }
  if (e.rsn.body) result.rsn = DecodeSuites(e.rsn.body, e.rsn.length, 0x000FAC);
  if (e.wpa.body) result.wpa = DecodeSuites(e.wpa.body + 4, e.wpa.length - 4u, 0x0050F2);
}

// --- The runs ----------------------------------------------------------------

// A scan table of `count` entries, each on a 4-byte boundary as in a real
// table.
struct Table {
  explicit Table(int entries) : count(entries) {
    const Bytes table = ScanEntries(entries);
    bytes = table.size();
    words.resize((table.size() + 3) / 4);
    std::memcpy(words.data(), table.data(), table.size());
  }
  const BSS_ENTRY& First() const { return *reinterpret_cast<const BSS_ENTRY*>(words.data()); }
  static const BSS_ENTRY& Next(const BSS_ENTRY& entry) {
    const auto* next = reinterpret_cast<const std::uint8_t*>(&entry) + entry.Length;
    return *reinterpret_cast<const BSS_ENTRY*>(next);
  }
  int count;
  std::size_t bytes;
  std::vector<std::uint32_t> words;
};

void Figures(benchmark::State& state, const Table& table) {
  state.SetItemsProcessed(state.iterations() * table.count);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(table.bytes));
  state.counters["per_entry"] = benchmark::Counter(static_cast<double>(table.count),
                                                   benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
  state.counters["entry_bytes"] = static_cast<double>(table.bytes) / table.count;
}

// Each entry into one record, as the library's callers decode a table.
template <typename Decode>
void DecodeTable(benchmark::State& state, Decode decode) {
  const Table table(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const BSS_ENTRY* entry = &table.First();
    for (int n = 0; n < table.count; ++n) {
      decode(*entry);
      entry = &Table::Next(*entry);
    }
  }
  Figures(state, table);
}

void BM_Reference(benchmark::State& state) {
  ScanResult result;
  DecodeTable(state, [&result](const BSS_ENTRY& entry) {
    ReferenceWalk(entry, result);
    benchmark::DoNotOptimize(result);
  });
}

void BM_Parse(benchmark::State& state) {
  PARSED_IE ie;
  DecodeTable(state, [&ie](const BSS_ENTRY& entry) {
    dz::ParseBssEntryAt(entry, ie);
    benchmark::DoNotOptimize(ie);
  });
}

void BM_Exported(benchmark::State& state) {
  PARSED_IE ie;
  DecodeTable(state, [&ie](const BSS_ENTRY& entry) {
    QEWL_ParseInfoElement(&entry, &ie);
    benchmark::DoNotOptimize(ie);
  });
}

BENCHMARK(BM_Reference)->Arg(50)->Arg(500)->Arg(1000);
BENCHMARK(BM_Parse)->Arg(50)->Arg(500)->Arg(1000);
BENCHMARK(BM_Exported)->Arg(50)->Arg(500)->Arg(1000);

// The console report, and the time per iteration of each run by name
// ("BM_Parse/500"), for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median") {
        times[run.run_name.function_name + "/" + run.run_name.args] = run.GetAdjustedCPUTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  for (const char* size : {"50", "500", "1000"}) {
    const auto time = [&](const char* name) {
      const auto found = reporter.times.find(std::string(name) + "/" + size);
      return found == reporter.times.end() ? 0.0 : found->second;
    };
    const double reference = time("BM_Reference");
    if (reference == 0) continue;
    std::printf("%5s entries: parse %.2f, exported call %.2f times the supplicant's walk\n", size,
                time("BM_Parse") / reference, time("BM_Exported") / reference);
  }
  benchmark::Shutdown();
  return 0;
}
