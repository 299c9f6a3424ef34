// One Down, one PgDn and one locate in ITEM_TBL over 1,000,000 items on the
// headless terminal, each beside a plain-SQLite fill of one page (18 rows)
// of the same file; the counter "ratio" is table key / plain page fill.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "data/layouts.h"
#include "main/inventory/item_tbl.h"
#include "main/links.h"
#include "rt/clock.h"
#include "rt/display.h"
#include "rt/idle.h"
#include "rt/terminal_headless.h"

namespace {

constexpr int kItems = 1000000;
constexpr int kKeysPerRun = 2000;
using Clock = std::chrono::steady_clock;

std::string ItemName(int i) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "Item %07d", static_cast<int>((i * 7919LL) % kItems));
  return buf;
}

// The file is filled by SQL and its keys built by the file layer.
struct Items {
  std::string folder;
  sqlite3* db = nullptr;
  sqlite3_stmt* page = nullptr;

  Items() {
    std::string t = (std::filesystem::temp_directory_path() / "velm-tbl-bench-XXXXXX").string();
    folder = mkdtemp(t.data());
    data::VELMS.SetFolder(folder);
    if (!data::VELMS.Create()) std::abort();
    data::VELMS.Close();
    sqlite3_open((folder + "/VELMS.DAT").c_str(), &db);
    const std::string fill =
        "INSERT INTO VELMS(POSITION, ITEM, TAG, YEAR, ITEM_NO, DESC, UNITS, SELL_PRICE, TOT_VALUE, "
        "BOOK_VAL, PURCH_PRICE, PURCH_FROM, DATE_PURCHAS, STAT, SOLD_PRICE, SOLD_TO, DATE_SOLD, "
        "DATE_UPD, NOTE) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
        std::to_string(kItems) +
        ") SELECT i, printf('Item %07d', (i * 7919) % " + std::to_string(kItems) +
        "), '', 1990 + i % 30, 'N' || i, 'A collectible item', 2, '12.50', '25.00', '0', '10.00', "
        "'Supplier Co', 80000, '', '0', '', 0, 0, '' FROM n";
    if (sqlite3_exec(db, fill.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) std::abort();
    if (!data::VELMS.Build()) std::abort();
    sqlite3_prepare_v2(db,
                       "SELECT * FROM VELMS WHERE key_ITEM_KEY >= ?1 ORDER BY key_ITEM_KEY, POSITION "
                       "LIMIT 18",
                       -1, &page, nullptr);
  }
  ~Items() {
    sqlite3_finalize(page);
    sqlite3_close(db);
    data::VELMS.Close();
    std::filesystem::remove_all(folder);
  }

  // One page from the folded key of `name`, every column read.
  void PlainPage(int i) {
    std::string key = ItemName(i);
    for (char& c : key) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
    key.resize(30, ' ');
    sqlite3_bind_blob(page, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    while (sqlite3_step(page) == SQLITE_ROW)
      for (int c = 0; c < sqlite3_column_count(page); ++c)
        benchmark::DoNotOptimize(sqlite3_column_text(page, c));
    sqlite3_reset(page);
  }
};

Items& TheItems() {
  static Items items;
  return items;
}

// Each run enters ITEM_TBL (its totals pass is not timed) and times the
// stretch between two F1 presses, over which `unit` is typed kKeysPerRun
// times.
template <typename Unit>
void TableKeys(benchmark::State& state, Unit unit) {
  Items& items = TheItems();
  rt::VirtualClock clock;
  rt::HeadlessTerminal term(&clock);
  rt::SetSystemClock(&clock);
  rt::InstallTerminal(&term);
  rt::SetBlankerMinutes(0);
  Clock::time_point marks[2];
  int mark = 0;
  velm::Links().HLP_TBL = [&] { marks[mark++ % 2] = Clock::now(); };
  double table_s = 0, plain_s = 0;
  int runs = 0;
  for (auto _ : state) {
    term.Type(rt::F(1));
    for (int k = 0; k < kKeysPerRun; ++k) unit(term, k);
    term.Type(rt::F(1));
    term.Type(rt::kEsc);
    velm::ITEM_TBL();
    const double s = std::chrono::duration<double>(marks[1] - marks[0]).count() / kKeysPerRun;
    state.SetIterationTime(s);
    table_s += s;
    const auto t0 = Clock::now();
    for (int k = 0; k < 100; ++k) items.PlainPage(runs * 100 + k);
    plain_s += std::chrono::duration<double>(Clock::now() - t0).count() / 100;
    ++runs;
  }
  state.counters["plain_page_us"] = benchmark::Counter(plain_s * 1e6 / runs);
  state.counters["ratio"] = benchmark::Counter(table_s / plain_s);
  velm::LinkProcedures();
  rt::SetIdleOff();
  rt::InstallTerminal(nullptr);
  rt::SetSystemClock(nullptr);
}

void BM_ItemTableDown(benchmark::State& state) {
  TableKeys(state, [](rt::HeadlessTerminal& t, int) { t.Type(rt::kDown); });
}
BENCHMARK(BM_ItemTableDown)->UseManualTime()->Iterations(3)->Unit(benchmark::kMicrosecond);

void BM_ItemTablePgDn(benchmark::State& state) {
  TableKeys(state, [](rt::HeadlessTerminal& t, int) { t.Type(rt::kPgDn); });
}
BENCHMARK(BM_ItemTablePgDn)->UseManualTime()->Iterations(3)->Unit(benchmark::kMicrosecond);

// "Item 0" and then three digits typed at once, located when the half
// second has passed; three Backspaces take the digits away again unlocated.
void BM_ItemTableLocate(benchmark::State& state) {
  TableKeys(state, [](rt::HeadlessTerminal& t, int k) {
    if (k == 0) t.Type("Item 0");
    for (int i = 0; i < 3; ++i) t.Type(rt::kBackspace);
    t.Type(std::to_string(100 + (k * 37) % 900));
    t.Type(rt::kLeft, 600);  // a key the table ignores, after the locate
  });
}
BENCHMARK(BM_ItemTableLocate)->UseManualTime()->Iterations(3)->Unit(benchmark::kMicrosecond);

}  // namespace
