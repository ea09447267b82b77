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
#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "driver/api.h"
#include "driver/binding.h"
#include "driver/bss_repository.h"
#include "driver/scan_list_reader.h"
#include "driver/scan_table.h"
#include "tests/support/app_machine.h"

namespace {

constexpr const char* kAdapter =
    "[adapter]\nname = Card\ndevice_model = 6\nwireless_mode = 5\ncountry_region_24 = 5\n"
    "country_region_5 = 16\n[scan]\ntime_ms = 2500\nbackground_period_ms = 60000\n";

// The channels of the adapter's regions: 1-14 and the 5 GHz ones.
constexpr int kChannels[] = {1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  13,  36,  40,  44,
                             48,  52,  56,  60,  64,  100, 104, 108, 112, 116, 120, 124, 128, 132, 136,
                             140, 149, 153, 157, 161, 165};

// The keys of network `n`: one of eight kinds, a channel of its own.
std::string Network(int n) {
  char head[160];
  const int channel = kChannels[n % std::size(kChannels)];
  std::snprintf(head, sizeof head, "[network]\nbssid = 0A:00:00:%02X:%02X:%02X\nchannel = %d\nrssi = %d\n",
                n >> 16 & 0xFF, n >> 8 & 0xFF, n & 0xFF, channel, -40 - n % 50);
  std::string keys = head;
  const bool high = channel > 14;
  switch (n % 8) {
    case 0:
      keys += "ssid = HomeNetwork-" + std::to_string(n) + "\nsecurity = wpa2-psk\nwps_config_methods = 0x0688\n"
              "wps_device_name = Home Router\nwps_manufacturer = Example Networks\nwps_model_name = EN-2400\n"
              "ht_mcs = 0-15\nht_short_gi = yes\n";
      // 40 MHz where the channel above pairs with this one.
      if (channel <= 9 || (high && channel / 4 % 2 == 1)) keys += "ht_secondary = above\n";
      break;
    case 1:
      keys += "ssid = corp-wireless\nsecurity = wpa2-enterprise\nht = yes\nmobility_domain = 4660\n";
      break;
    case 2:
      keys += "ssid = NETGEAR" + std::to_string(n) + "\nsecurity = wpa-wpa2-psk\nwps_state = configured\n"
              "wps_selected_registrar = yes\nwps_password_id = push-button\nht = yes\n";
      break;
    case 3:
      keys += "ssid = \"Airport Free WiFi\"\nsecurity = open\nht = yes\nht_mcs = 0-7\n";
      break;
    case 4:
      keys += "ssid = printer-" + std::to_string(n) + "\nsecurity = wep\n";
      break;
    case 5:
      keys += "ssid = wapi-office\nsecurity = wapi-cert\n";
      break;
    case 6:
      keys += "ssid = voice\nsecurity = cckm\nht = yes\n";
      break;
    default:
      keys += high ? "ssid = lab-5g\nsecurity = wpa2-psk\n" : "ssid = laptop-adhoc\ntype = adhoc\nsecurity = wpa-none\n";
      break;
  }
  return keys;
}

void BM_SiteSurveyRead(benchmark::State& state) {
  const int networks = static_cast<int>(state.range(0));
  qe::test::AppMachine machine;
  std::string scenario = kAdapter;
  for (int n = 0; n < networks; ++n) scenario += Network(n);
  machine.LoadScenario(scenario);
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
