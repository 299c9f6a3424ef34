// ITEM_RPT1 over 100,000 items to TEMP.TXT, beside the sqlite3 tool (run
// directly, no shell) writing the same columns in the same order as CSV.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/layouts.h"
#include "pattern/globals.h"
#include "pattern/report_run.h"
#include "report/item_rpt.h"

extern char** environ;

namespace {

constexpr int kItems = 100000;

// A data folder holding VELMS.DAT with kItems items, made once: the rows
// by one SQL statement, their keys by the file layer's rebuild; removed at
// exit (the name is never destroyed before that).
const std::string& Folder() {
  static const std::string* folder = new std::string([] {
    std::string t = (std::filesystem::temp_directory_path() / "velm-itembench-XXXXXX").string();
    std::string dir = mkdtemp(t.data());
    data::VELMS.SetFolder(dir);
    if (!data::VELMS.Create(true)) std::abort();
    data::VELMS.Close();
    sqlite3* db = nullptr;
    sqlite3_open((dir + "/VELMS.DAT").c_str(), &db);
    const std::string sql =
        "INSERT INTO VELMS(POSITION, ITEM, TAG, YEAR, ITEM_NO, DESC, UNITS, SELL_PRICE, TOT_VALUE, "
        "BOOK_VAL, PURCH_PRICE, PURCH_FROM, DATE_PURCHAS, STAT, SOLD_PRICE, SOLD_TO, DATE_SOLD, "
        "DATE_UPD, NOTE) WITH RECURSIVE lot(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM lot "
        "WHERE k < " + std::to_string(kItems) + ") SELECT k, 'Lot ' || k || ' of the sale', '', "
        "'' || (1850 + k % 150), 'L-' || k, 'Lot number ' || k || ', boxed', k % 40, "
        "printf('%d.%02d', k % 9000, k % 100), '0.00', '0.00', '0.00', 'Estate', 0, '', '0.00', "
        "'', 0, 0, '' FROM lot";
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) std::abort();
    sqlite3_close(db);
    if (!data::VELMS.Build()) std::abort();
    std::atexit([] {
      data::VELMS.Close();
      std::filesystem::remove_all(Folder());
    });
    return dir;
  }());
  return *folder;
}

void BM_ItemRpt1ToTempTxt(benchmark::State& state) {
  const std::string& dir = Folder();
  rt::ReportOutput devices(dir, nullptr);
  velm::InstallReportDevices(&devices);
  velm::RPT_TITLE = "NORTHFIELD TRADING";
  velm::WORK_DATE = 81000;
  for (auto _ : state) {
    velm::RPT_DEVICE = "TEMP.TXT";
    velm::rpt::ITEM_RPT1();
  }
  velm::InstallReportDevices(nullptr);
  state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_ItemRpt1ToTempTxt)->Unit(benchmark::kMillisecond)->UseRealTime();

// Baseline: `sqlite3 -csv VELMS.DAT <query> > EXPORT.CSV`, spawned directly.
void BM_Sqlite3CsvOfTheSameColumns(benchmark::State& state) {
  const std::string& dir = Folder();
  const std::string db = dir + "/VELMS.DAT", out = dir + "/EXPORT.CSV";
  std::string query =
      "SELECT ITEM, ITEM_NO, UNITS, YEAR, DESC, SELL_PRICE FROM VELMS ORDER BY key_ITEM_KEY, POSITION";
  char* argv[] = {const_cast<char*>("sqlite3"), const_cast<char*>("-csv"), const_cast<char*>(db.c_str()),
                  query.data(), nullptr};
  for (auto _ : state) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "sqlite3", &actions, nullptr, argv, environ) != 0) {
      state.SkipWithError("sqlite3 cannot be started");
      break;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    benchmark::DoNotOptimize(status);
  }
  state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_Sqlite3CsvOfTheSameColumns)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
