// The whole read of a scan list as the site survey page does it once a scan
// has ended: the size protocol against the substitute library
// (QEWL_SiteSurveyQuery through the binding), the walk of the 64 KiB table
// and the merge into the BSS repository. The library runs on the headless
// machine with a radio environment of 50, 500 or 1,000 networks of the kinds
// a survey typically finds: home routers with WPS and 40 MHz 802.11n,
// enterprise networks, WPA/WPA2 mixed routers with WPS, open hotspots,
// WEP, WAPI, CCKM and ad hoc cells, on every channel of both bands.
//
// `list_bytes` is the size of the library's list, `listed` the entries the
// reader got and `per_entry` the time per listed entry. A 64 KiB table
// holds about 230 entries of this mix (200 networks nearly fill it): with
// 500 or 1,000 networks in range the list outgrows the table, the library
// refuses it also at the clamped size, the reader keeps its table and
// `listed` is 0, so those figures are the cost of the refusal.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "driver/api.h"
#include "driver/binding.h"
#include "driver/bss_repository.h"
#include "driver/scan_list_reader.h"
#include "driver/scan_table.h"
#include "benchmarks/bss_world.h"
#include "tests/support/app_machine.h"

namespace {

void BM_SiteSurveyRead(benchmark::State& state) {
  const int networks = static_cast<int>(state.range(0));
  qe::test::AppMachine machine;
  machine.LoadScenario(qe::bench::World(networks));
  if (!BindDriverApi(qe::test::AppMachine::kLibraryPath)) {
    state.SkipWithError("the substitute library did not bind");
    return;
  }
  // The adapter's first scan of its own ends now.
  machine.AdvanceBy(3000);
  std::uint32_t needed = 0;
  QEWL_SiteSurveyQuery(nullptr, &needed);

  std::vector<std::uint8_t> page(kScanTableBytes);
  const std::span<std::uint8_t, kScanTableBytes> table(page.data(), kScanTableBytes);
  for (auto _ : state) {
    QueryScanList(table);
    MergeBssidList(table);
    benchmark::DoNotOptimize(page.data());
  }
  // Every scan lists the same networks: the merged list is the fresh one.
  const std::size_t listed = ScanEntries(table).size();
  UnbindDriverApi();

  state.counters["networks"] = networks;
  state.counters["list_bytes"] = needed;
  state.counters["listed"] = static_cast<double>(listed);
  if (listed > 0) {
    state.counters["per_entry"] = benchmark::Counter(static_cast<double>(listed),
                                                     benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
  }
}
BENCHMARK(BM_SiteSurveyRead)->Arg(50)->Arg(200)->Arg(500)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
