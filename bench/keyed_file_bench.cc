// The file layer against plain prepared SQLite on the same 1,000,000-item
// VELMS file: each benchmark times the layer and reports the plain baseline
// and the ratio layer / plain as counters.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "data/layouts.h"

namespace {

constexpr int kItems = 1000000;

// Multiplying by 7919, which shares no factor with 1,000,000, scrambles the order without repeats:
// i from 1 to kItems gives each number from 0 to 999999 once. ItemName(1) is "Item 0007919". The
// LL matters because 1000000 * 7919 does not fit in 32 bits.
std::string ItemName(int i) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "Item %07d", static_cast<int>((i * 7919LL) % kItems));
  return buf;
}

// The folded key value of VEL:ITEM_KEY for `name`, as the layer stores it.
std::string ItemKey(const std::string& name) {
  std::string k = name;
  for (char& c : k) c = (c >= 'a' && c <= 'z') ? c - 32 : c;
  // Pads with spaces to 30 bytes, and would cut a longer name: "Item 0007919" becomes "ITEM
  // 0007919" and 18 spaces. A lookup with = needs exactly these bytes.
  k.resize(30, ' ');
  return k;
}

struct Fixture {
  std::string folder;
  sqlite3* db = nullptr;
  std::string columns;

  Fixture() {
    std::string t = (std::filesystem::temp_directory_path() / "velm-bench-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so t has to be a writable string.
    folder = mkdtemp(t.data());
    data::VELMS.SetFolder(folder);
    if (!data::VELMS.Create()) std::abort();
    data::VELMS.Close();
    sqlite3_open((folder + "/VELMS.DAT").c_str(), &db);
    // One transaction holds all million inserts; without it each insert would commit by itself.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    // Only the position and the name are bound; ?1 also yields the year and the item number, so
    // position 31 gets 1991 and N31. The key columns are not filled here.
    sqlite3_prepare_v2(db, "INSERT INTO VELMS(POSITION, ITEM, TAG, YEAR, ITEM_NO, DESC, UNITS, SELL_PRICE, "
                           "TOT_VALUE, BOOK_VAL, PURCH_PRICE, PURCH_FROM, DATE_PURCHAS, STAT, SOLD_PRICE, "
                           "SOLD_TO, DATE_SOLD, DATE_UPD, NOTE) VALUES(?1, ?2, '', 1990 + ?1 % 30, 'N' || ?1, "
                           "'A collectible item with a description', 2, '12.50', '25.00', '0', '10.00', "
                           "'Supplier Co', 80000, '', 0, '', 0, 0, 'First line of its note')",
                       -1, &st, nullptr);
    for (int i = 1; i <= kItems; ++i) {
      std::string name = ItemName(i);
      sqlite3_bind_int(st, 1, i);
      // SQLITE_TRANSIENT makes SQLite take its own copy of the name, which is gone after this pass
      // of the loop.
      sqlite3_bind_text(st, 2, name.data(), name.size(), SQLITE_TRANSIENT);
      sqlite3_step(st);
      sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    // The rows must be committed before Build, since another connection cannot see them until
    // then.
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    if (!data::VELMS.Build()) std::abort();  // computes every key
    columns = "POSITION, ITEM, TAG, YEAR, ITEM_NO, DESC, UNITS, SELL_PRICE, TOT_VALUE, BOOK_VAL, PURCH_PRICE, "
              "PURCH_FROM, DATE_PURCHAS, STAT, SOLD_PRICE, SOLD_TO, DATE_SOLD, DATE_UPD, NOTE";
  }
  ~Fixture() {
    sqlite3_close(db);
    std::filesystem::remove_all(folder);
  }
  sqlite3_stmt* Prepare(const std::string& sql) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) std::abort();
    return st;
  }
  // Reads every column of the row, as a caller of plain SQLite would.
  static void ReadRow(sqlite3_stmt* st) {
    // Asking for text makes SQLite convert numeric columns too, so that conversion is part of the
    // baseline's time.
    for (int c = 0; c < sqlite3_column_count(st); ++c) benchmark::DoNotOptimize(sqlite3_column_text(st, c));
  }
  void Exec(const char* sql) { sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }
};

// Built on the first call and kept until exit, so the benchmarks share one file, and changes made
// by one are seen by those that run after it.
Fixture& TheFixture() {
  static Fixture f;
  return f;
}

using Clock = std::chrono::steady_clock;

// Times `layer` as the benchmark and `plain` beside it.
template <typename Layer, typename Plain>
void Compare(benchmark::State& state, Layer layer, Plain plain) {
  // The layer goes first in each iteration, and both sides get the same i, counted from 1. Only
  // the layer's seconds go to SetIterationTime, so the benchmarks must be registered with
  // UseManualTime. With 30 us for the layer and 10 us for plain, plain_us is 10 and ratio is 3.
  double plain_s = 0, layer_s = 0;
  int i = 0;
  for (auto _ : state) {
    ++i;
    auto t0 = Clock::now();
    layer(i);
    auto t1 = Clock::now();
    plain(i);
    auto t2 = Clock::now();
    double l = std::chrono::duration<double>(t1 - t0).count();
    layer_s += l;
    plain_s += std::chrono::duration<double>(t2 - t1).count();
    state.SetIterationTime(l);
  }
  state.counters["plain_us"] = benchmark::Counter(plain_s * 1e6 / i);
  state.counters["ratio"] = benchmark::Counter(layer_s / plain_s);
}

void BM_PageFill(benchmark::State& state) {
  Fixture& f = TheFixture();
  sqlite3_stmt* st = f.Prepare("SELECT " + f.columns + " FROM VELMS WHERE key_ITEM_KEY >= ?1 "
                               "ORDER BY key_ITEM_KEY, POSITION LIMIT 18");
  Compare(
      state,
      [&](int i) {
        // The factor 37 moves each page to another part of the key order: i = 1 starts at "Item
        // 0293003", and the baseline builds the same name.
        data::VELMS.SetString(data::vel::ITEM, ItemName(i * 37));
        data::VELMS.SetAt(data::vel::ITEM_KEY);
        for (int n = 0; n < 18; ++n) data::VELMS.Next();
      },
      [&](int i) {
        std::string k = ItemKey(ItemName(i * 37));
        sqlite3_bind_blob(st, 1, k.data(), k.size(), SQLITE_TRANSIENT);
        while (sqlite3_step(st) == SQLITE_ROW) Fixture::ReadRow(st);
        // Without the reset, the next bind on this statement would be refused.
        sqlite3_reset(st);
      });
  sqlite3_finalize(st);
}

void BM_Locate(benchmark::State& state) {
  Fixture& f = TheFixture();
  sqlite3_stmt* st = f.Prepare("SELECT " + f.columns + " FROM VELMS WHERE key_ITEM_KEY = ?1 ORDER BY POSITION LIMIT 1");
  Compare(
      state,
      [&](int i) {
        data::VELMS.SetString(data::vel::ITEM, ItemName(i * 53));
        // A miss cannot be a normal outcome, because every number ItemName can produce was stored
        // by the fixture.
        if (!data::VELMS.Get(data::vel::ITEM_KEY)) std::abort();
      },
      [&](int i) {
        std::string k = ItemKey(ItemName(i * 53));
        sqlite3_bind_blob(st, 1, k.data(), k.size(), SQLITE_TRANSIENT);
        if (sqlite3_step(st) != SQLITE_ROW) std::abort();
        Fixture::ReadRow(st);
        // The step stopped on a row, so the statement is still active; the reset ends its read and
        // allows the next bind.
        sqlite3_reset(st);
      });
  sqlite3_finalize(st);
}

void BM_Add(benchmark::State& state) {
  Fixture& f = TheFixture();
  sqlite3_stmt* st = f.Prepare(
      "INSERT INTO VELMS(ITEM, TAG, YEAR, ITEM_NO, DESC, UNITS, SELL_PRICE, TOT_VALUE, BOOK_VAL, PURCH_PRICE, "
      "PURCH_FROM, DATE_PURCHAS, STAT, SOLD_PRICE, SOLD_TO, DATE_SOLD, DATE_UPD, NOTE, key_ITEM_KEY, key_BY_YEAR) "
      "VALUES(?1, '', 1999, 'N1', 'desc', 1, '1.00', '1.00', '0', '0', '', 80000, '', '0', '', 0, 0, '', ?2, ?3)");
  Compare(
      state,
      [&](int i) {
        data::VELMS.Clear();
        data::VELMS.SetString(data::vel::ITEM, "New layer " + std::to_string(i));
        data::VELMS.SetNumber(data::vel::YEAR, 1999);
        if (!data::VELMS.Add()) std::abort();
      },
      [&](int i) {
        std::string name = "New plain " + std::to_string(i), k = ItemKey(name);
        // The year key is eight bytes, high byte first, with the top bit set, followed by the
        // folded name: 0x07CF is 1999. The explicit length 8 is needed because the literal
        // contains zero bytes.
        std::string year = std::string("\x80\0\0\0\0\0\x07\xCF", 8) + k;
        // Takes the write lock at the start, and makes each plain insert a transaction of its own.
        f.Exec("BEGIN IMMEDIATE");
        sqlite3_bind_text(st, 1, name.data(), name.size(), SQLITE_TRANSIENT);
        sqlite3_bind_blob(st, 2, k.data(), k.size(), SQLITE_TRANSIENT);
        sqlite3_bind_blob(st, 3, year.data(), year.size(), SQLITE_TRANSIENT);
        sqlite3_step(st);
        sqlite3_reset(st);
        f.Exec("COMMIT");
      });
  sqlite3_finalize(st);
}

void BM_Put(benchmark::State& state) {
  Fixture& f = TheFixture();
  sqlite3_stmt* st = f.Prepare("UPDATE VELMS SET ITEM = ?2, UNITS = ?3, key_ITEM_KEY = ?4 WHERE POSITION = ?1");
  Compare(
      state,
      [&](int i) {
        // The layer updates positions 1 to 1000 and the baseline 2001 to 3000, so neither rewrites
        // the other's records.
        if (!data::VELMS.Get(1 + i % 1000)) std::abort();
        data::VELMS.SetNumber(data::vel::UNITS, i);
        if (!data::VELMS.Put()) std::abort();
      },
      [&](int i) {
        // This is the name the fixture gave that position, so the update writes the same name and
        // key again and only UNITS changes. For i = 1, position 2002 keeps "Item 0853838".
        std::string name = ItemName(2001 + i % 1000), k = ItemKey(name);
        f.Exec("BEGIN IMMEDIATE");
        sqlite3_bind_int(st, 1, 2001 + i % 1000);
        sqlite3_bind_text(st, 2, name.data(), name.size(), SQLITE_TRANSIENT);
        sqlite3_bind_int(st, 3, i);
        sqlite3_bind_blob(st, 4, k.data(), k.size(), SQLITE_TRANSIENT);
        sqlite3_step(st);
        sqlite3_reset(st);
        f.Exec("COMMIT");
      });
  sqlite3_finalize(st);
}

void BM_RecordOrderScan(benchmark::State& state) {
  Fixture& f = TheFixture();
  sqlite3_stmt* st = f.Prepare("SELECT " + f.columns + " FROM VELMS ORDER BY POSITION");
  Compare(
      state,
      [&](int) {
        // Starts each pass over from the beginning of record order, matching the baseline's ORDER
        // BY POSITION.
        data::VELMS.SetRecordOrder();
        int64_t n = 0;
        while (data::VELMS.Next()) ++n;
        benchmark::DoNotOptimize(n);
      },
      [&](int) {
        while (sqlite3_step(st) == SQLITE_ROW) Fixture::ReadRow(st);
        sqlite3_reset(st);
      });
  sqlite3_finalize(st);
}

BENCHMARK(BM_PageFill)->UseManualTime();
BENCHMARK(BM_Locate)->UseManualTime();
// The fixed count bounds the growth of the shared file: 200 iterations add 400 records, one from
// each side per iteration.
BENCHMARK(BM_Add)->UseManualTime()->Iterations(200);
BENCHMARK(BM_Put)->UseManualTime()->Iterations(200);
// One iteration is already a pass over at least a million records on each side.
BENCHMARK(BM_RecordOrderScan)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
