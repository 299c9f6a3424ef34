// The report program's reports over 100,000 records to TEMP.TXT, each beside
// the sqlite3 tool run directly (no shell) exporting the columns it prints,
// in the same order, as CSV from the same file: ITEM_RPT1 over the
// inventory, CON_RPT over the contacts. The two alternate which runs first.
// Counter "ratio" = report / sqlite3 -csv.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "../bench_data.h"
#include "data/layouts.h"
#include "pattern/globals.h"
#include "pattern/report_run.h"
#include "report/con_rpt.h"
#include "report/item_rpt.h"
#include "rt/keyboard.h"

namespace {

constexpr int kRecords = 100000;

// One data folder holding VELMS.DAT and CONTACT.DAT with kRecords records
// each, made once and removed at exit.
const std::string& Folder() {
  static const std::string* folder = new std::string([] {
    std::string dir = velm_bench::TempFolder("rptbench");
    velm_bench::FillFile(data::VELMS, dir, kRecords);
    velm_bench::FillFile(data::CONTACT, dir, kRecords);
    std::atexit([] {
      data::VELMS.Close();
      data::CONTACT.Close();
      std::filesystem::remove_all(Folder());
    });
    return dir;
  }());
  return *folder;
}

void ReportBesideCsv(benchmark::State& state, void (*report)(), const std::string& file,
                     const std::string& query) {
  const std::string& dir = Folder();
  rt::ReportOutput devices(dir, nullptr);
  velm::InstallReportDevices(&devices);
  velm::RPT_TITLE = "NORTHFIELD TRADING";
  velm::WORK_DATE = 81000;
  auto run_report = [&] {
    velm::RPT_DEVICE = "TEMP.TXT";
    rt::SetLastKey(0);  // as after the Enter that starts it: no stale Esc
    const double t0 = velm_bench::WallSeconds();
    report();
    return velm_bench::WallSeconds() - t0;
  };
  auto export_csv = [&] {
    const double t0 = velm_bench::WallSeconds();
    if (velm_bench::RunDirect({"sqlite3", "-csv", file, query}, dir, dir + "/EXPORT.CSV") != 0) std::abort();
    return velm_bench::WallSeconds() - t0;
  };
  run_report();  // the file opened once, as the tool's file is in the page cache
  export_csv();
  const velm_bench::Totals t = velm_bench::Alternate(state, run_report, export_csv);
  velm::InstallReportDevices(nullptr);
  state.counters["csv_ms"] = t.baseline * 1e3 / static_cast<double>(t.runs);
  state.counters["ratio"] = t.measured / t.baseline;
  state.SetItemsProcessed(state.iterations() * kRecords);
}

void BM_ItemRpt1(benchmark::State& state) {
  ReportBesideCsv(state, velm::rpt::ITEM_RPT1,
                  "VELMS.DAT",
                  "SELECT ITEM, ITEM_NO, UNITS, YEAR, DESC, SELL_PRICE FROM VELMS "
                  "ORDER BY key_ITEM_KEY, POSITION");
}
BENCHMARK(BM_ItemRpt1)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_ConRpt(benchmark::State& state) {
  ReportBesideCsv(state, velm::rpt::CON_RPT,
                  "CONTACT.DAT",
                  "SELECT CONTACT, BUSINESS, TELE, FAX, STREET, CITY, STATE, ZIP FROM CONTACT "
                  "ORDER BY key_BY_CONTACT, POSITION");
}
BENCHMARK(BM_ConRpt)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
