// BM_QueryReport/N: the inventory query report VELM_Q1R over N items to
// TEMP.TXT, every item matching, beside the sqlite3 tool run directly (no
// shell) exporting the same columns in the same order as CSV from the same
// file. The two alternate which runs first. Counter "ratio" = report /
// sqlite3 -csv.
#include <benchmark/benchmark.h>
#include <sodium.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "bench_data.h"
#include "data/layouts.h"
#include "main/inventory/item_q1f.h"
#include "pattern/globals.h"
#include "pattern/report_run.h"
#include "rt/keyboard.h"
#include "rt/keyed_file.h"
#include "rt/settings.h"

namespace {

using velm_bench::WallSeconds;

// A data folder with `n` items and the three control records, made once per
// count; the files are pointed at it.
const std::string& ReportFolder(int n) {
  static std::map<int, std::string> folders;
  auto it = folders.find(n);
  if (it == folders.end()) {
    std::string dir = velm_bench::TempFolder("rbench");
    std::ofstream(dir + "/velm.conf") << "OWNER_PASSWORD=benchpw\n";
    setenv("VELM_CONFIG", (dir + "/velm.conf").c_str(), 1);
    rt::ReloadSettings();
    rt::SetPasswordHashCost(crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN);
    data::VELM_CTL.SetFolder(dir);
    data::VELM_CTL.Create(true);
    for (const char* no : {"1", "2", "3"}) {
      data::VELM_CTL.Clear();
      data::VELM_CTL.SetString(data::ctl::CORRES_NO, no);
      data::VELM_CTL.SetString(data::ctl::DEVICE, "TEMP.TXT");
      data::VELM_CTL.SetNumber(data::ctl::YEAR_FROM, 0);
      data::VELM_CTL.SetNumber(data::ctl::YEAR_TO, 9999);
      data::VELM_CTL.SetNumber(data::ctl::PRICE_TO, 99999999);
      data::VELM_CTL.Add();
    }
    velm_bench::FillFile(data::VELMS, dir, n);
    it = folders.emplace(n, dir).first;
  }
  setenv("VELM_CONFIG", (it->second + "/velm.conf").c_str(), 1);
  rt::ReloadSettings();
  data::VELMS.SetFolder(it->second);
  data::VELM_CTL.SetFolder(it->second);
  return it->second;
}

void BM_QueryReport(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::string& dir = ReportFolder(n);
  rt::ReportOutput devices(dir, nullptr);
  velm::InstallReportDevices(&devices);
  auto report = [&] {
    data::VELM_CTL.Get(1);
    rt::SetLastKey(0);  // as after the F2 that starts it: no stale Esc from another benchmark
    const double t0 = WallSeconds();
    velm::VELM_Q1R();
    return WallSeconds() - t0;
  };
  auto export_csv = [&] {
    const double t0 = WallSeconds();
    int rc = velm_bench::RunDirect({"sqlite3", "-csv", "VELMS.DAT",
                                    "SELECT ITEM, ITEM_NO, TAG, YEAR, UNITS, SELL_PRICE, DESC FROM VELMS "
                                    "ORDER BY key_ITEM_KEY, POSITION"},
                                   dir, dir + "/EXPORT.CSV");
    if (rc != 0) std::abort();
    return WallSeconds() - t0;
  };
  report();  // the files opened once, as the tool's file is in the page cache
  export_csv();
  const velm_bench::Totals t = velm_bench::Alternate(state, report, export_csv);
  velm::InstallReportDevices(nullptr);
  std::ifstream out(dir + "/TEMP.TXT", std::ios::binary);
  int64_t lines = 0;
  for (std::string line; std::getline(out, line);) ++lines;
  state.counters["report_lines"] = static_cast<double>(lines);
  state.counters["csv_ms"] = t.baseline * 1e3 / static_cast<double>(t.runs);
  state.counters["ratio"] = t.measured / t.baseline;
  state.SetItemsProcessed(state.iterations() * n);
}

const bool kRegistered = [] {
  for (int n : velm_bench::Counts())
    benchmark::RegisterBenchmark("BM_QueryReport", BM_QueryReport)
        ->Arg(n)
        ->UseManualTime()
        ->Iterations(n >= 1000000 ? 4 : 10)
        ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
