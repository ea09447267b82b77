// The whole refresh of the site survey page that the end of a scan causes:
// on the page's next tick it reads the list from the substitute library with
// the size protocol, walks it, merges it into the BSS repository, parses
// the information elements of every entry, sorts the rows and updates its
// buttons and connected row; then the list asks for the cells of the rows
// it shows. The page lives in a shown window on the headless machine, over
// the library with 50, 230 or 600 networks in range.
//
// `rows` is the number of rows the page lists and `per_row` the time per
// listed row. About 230 networks of this mix fill the 64 KiB table; with 600
// the library refuses the list also at the clamped size and the page keeps
// the rows it had (none), so that figure is the cost of the refusal.
#include <benchmark/benchmark.h>

#include <memory>

#include "benchmarks/bss_world.h"
#include "driver/binding.h"
#include "platform/dialog.h"
#include "tests/support/app_machine.h"
#include "ui/survey/page_site_survey_dlg.h"
#include "ui/survey/scan_complete.h"

namespace {

using P = CPageSiteSurveyDlg;

const plat::DialogTemplate kHostTemplate{
    1, 560, 200, "Survey host", "Trebuchet MS", 8, WS_POPUP | WS_CAPTION, {}};

// Runs the page in a shown window over `networks` networks in range, after
// the adapter's first scan, with every iteration's tick made by `tick`.
template <typename Tick>
void RunPage(benchmark::State& state, int networks, Tick tick) {
  qe::test::AppMachine machine;
  machine.LoadScenario(qe::bench::World(networks));
  if (!BindDriverApi(qe::test::AppMachine::kLibraryPath)) {
    state.SkipWithError("the substitute library did not bind");
    return;
  }
  // The adapter's first scan of its own ends now.
  machine.AdvanceBy(3000);
  {
    plat::Dialog host(kHostTemplate);
    P page;
    if (!host.Create(nullptr) || !page.CreatePage(host.GetHwnd())) {
      state.SkipWithError("the page could not be created");
      UnbindDriverApi();
      return;
    }
    plat::ShowWindow(host.GetHwnd(), SW_SHOW);
    plat::ShowWindow(page.GetHwnd(), SW_SHOW);
    machine.RunUntilIdle();
    // The first refresh fills the list, as the page's first tick does.
    G_bSurveyComplete = true;
    plat::SendMessage(page.GetHwnd(), WM_TIMER, P::TIMER_SITESURVEY_DLG, 0);
    machine.RunUntilIdle();
    for (auto _ : state) {
      tick(page);
      // The list repaints the rows in view, asking the page for each cell.
      machine.RunUntilIdle();
    }
    const auto rows = static_cast<double>(page.Rows().size());
    state.counters["networks"] = networks;
    state.counters["rows"] = rows;
    if (rows > 0) {
      state.counters["per_row"] = benchmark::Counter(
          rows, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    }
    plat::DestroyWindow(host.GetHwnd());
  }
  UnbindDriverApi();
}

// The tick after a scan has ended: the whole refresh.
void BM_SurveyRefresh(benchmark::State& state) {
  RunPage(state, static_cast<int>(state.range(0)), [](P& page) {
    G_bSurveyComplete = true;
    plat::SendMessage(page.GetHwnd(), WM_TIMER, P::TIMER_SITESURVEY_DLG, 0);
  });
}
BENCHMARK(BM_SurveyRefresh)->Arg(50)->Arg(230)->Arg(600)->Unit(benchmark::kMicrosecond);

// A tick with no new scan: the buttons and the connected row only, over
// the rows listed.
void BM_SurveyIdleTick(benchmark::State& state) {
  RunPage(state, static_cast<int>(state.range(0)), [](P& page) {
    plat::SendMessage(page.GetHwnd(), WM_TIMER, P::TIMER_SITESURVEY_DLG, 0);
  });
}
BENCHMARK(BM_SurveyIdleTick)->Arg(50)->Arg(230)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
