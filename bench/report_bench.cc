// The inventory query report of 100,000 items to TEMP.TXT, beside the
// sqlite3 tool exporting the same columns of the same file as CSV.
#include <benchmark/benchmark.h>
#include <sodium.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/layouts.h"
#include "pattern/report_run.h"
#include "pattern/globals.h"
#include "main/inventory/item_q1f.h"
#include "rt/keyed_file.h"
#include "rt/settings.h"

namespace {

constexpr int kItems = 100000;

// A data folder with kItems items and the three control records, made once.
const std::string& Folder() {
  static const std::string folder = [] {
    std::string t = (std::filesystem::temp_directory_path() / "velm-rbench-XXXXXX").string();
    std::string dir = mkdtemp(t.data());
    std::ofstream(dir + "/velm.conf") << "OWNER_PASSWORD=benchpw\n";
    setenv("VELM_CONFIG", (dir + "/velm.conf").c_str(), 1);
    rt::ReloadSettings();
    rt::SetPasswordHashCost(crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN);
    data::VELMS.SetFolder(dir);
    data::VELM_CTL.SetFolder(dir);
    data::VELMS.Create(true);
    data::VELM_CTL.Create(true);
    for (const char* no : {"1", "2", "3"}) {
      data::VELM_CTL.Clear();
      data::VELM_CTL.SetString(data::ctl::CORRES_NO, no);
      data::VELM_CTL.SetString(data::ctl::DEVICE, "TEMP.TXT");
      data::VELM_CTL.SetNumber(data::ctl::YEAR_FROM, 1);
      data::VELM_CTL.SetNumber(data::ctl::YEAR_TO, 2099);
      data::VELM_CTL.SetNumber(data::ctl::PRICE_TO, 99999999);
      data::VELM_CTL.Add();
    }
    // The items go in by plain SQL in one transaction; the layer builds
    // their keys.
    data::VELMS.Close();
    sqlite3* db = nullptr;
    sqlite3_open((dir + "/VELMS.DAT").c_str(), &db);
    const std::string n = std::to_string(kItems);
    const std::string fill =
        "INSERT INTO VELMS(POSITION, ITEM, TAG, YEAR, ITEM_NO, DESC, UNITS, SELL_PRICE, TOT_VALUE, "
        "BOOK_VAL, PURCH_PRICE, PURCH_FROM, DATE_PURCHAS, STAT, SOLD_PRICE, SOLD_TO, DATE_SOLD, "
        "DATE_UPD, NOTE) WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " +
        n + " - 1) SELECT i + 1, 'Item ' || (" + n +
        " - i), '', '' || (1900 + i % 100), '' || i, 'Description of item number ' || i, i % 50, "
        "printf('%d.%02d', (100 + i) / 100, (100 + i) % 100), '0.00', '0.00', '0.00', '', 0, '', "
        "'0.00', '', 0, 0, '' FROM n";
    if (sqlite3_exec(db, fill.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) std::abort();
    sqlite3_close(db);
    if (!data::VELMS.Build()) std::abort();
    data::VELM_CTL.Get(1);
    return dir;
  }();
  return folder;
}

void BM_QueryReportToTempTxt(benchmark::State& state) {
  const std::string& dir = Folder();
  rt::ReportOutput devices(dir, nullptr);
  velm::InstallReportDevices(&devices);
  for (auto _ : state) {
    data::VELM_CTL.Get(1);
    velm::VELM_Q1R();
  }
  velm::InstallReportDevices(nullptr);
  state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_QueryReportToTempTxt)->Unit(benchmark::kMillisecond);

// Baseline: the sqlite3 tool's CSV export of the same columns.
void BM_Sqlite3CsvExport(benchmark::State& state) {
  const std::string& dir = Folder();
  std::string cmd = "cd " + dir +
                    " && sqlite3 -csv VELMS.DAT 'SELECT ITEM, ITEM_NO, TAG, YEAR, UNITS, SELL_PRICE, DESC"
                    " FROM VELMS ORDER BY key_ITEM_KEY, POSITION' > EXPORT.CSV";
  for (auto _ : state) {
    int rc = std::system(cmd.c_str());
    benchmark::DoNotOptimize(rc);
  }
  state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_Sqlite3CsvExport)->Unit(benchmark::kMillisecond);

}  // namespace
