// The inventory table as a user meets it.
//
// BM_OpenInventory/N: entering ITEM_TBL over N items, its totals pass and
// first page included, up to the wait for the first key; beside plain
// SQLite's SELECT sum(UNITS), sum(TOT_VALUE) over the same file. The two
// alternate which runs first. Counter "ratio" = table / sum().
//
// BM_TableKeys/<key>: the work of one key in ITEM_TBL through the real
// ncurses back end on a pseudo-terminal, over the largest item count: the
// table's thread CPU time per key (waiting for keys costs none, so the
// locator's half-second pause is left out of the figure), beside the
// thread CPU time of plain SQLite reading the rows that key shows. Keys are
// typed one at a time, a few milliseconds apart, so each is handled and
// drawn before the next comes. Counters: cpu_ms_per_key, ratio, rss_mb.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <thread>

#include "bench_data.h"
#include "data/layouts.h"
#include "main/inventory/item_tbl.h"
#include "main/links.h"
#include "rt/clock.h"
#include "rt/display.h"
#include "rt/idle.h"
#include "rt/terminal.h"
#include "rt/terminal_headless.h"

namespace {

using velm_bench::ThreadCpuSeconds;
using velm_bench::WallSeconds;

// A folder with `n` items, made once per count; the file layer's VELMS is
// pointed at it.
const std::string& ItemFolder(int n) {
  static std::map<int, std::string> folders;
  auto it = folders.find(n);
  if (it == folders.end()) {
    std::string dir = velm_bench::TempFolder("tbl-bench");
    velm_bench::FillFile(data::VELMS, dir, n);
    it = folders.emplace(n, dir).first;
  }
  data::VELMS.SetFolder(it->second);
  return it->second;
}

// A plain connection to the same file, with one statement.
struct Plain {
  sqlite3* db = nullptr;
  sqlite3_stmt* st = nullptr;
  Plain(const std::string& folder, const char* sql) {
    sqlite3_open((folder + "/VELMS.DAT").c_str(), &db);
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) std::abort();
  }
  ~Plain() {
    sqlite3_finalize(st);
    sqlite3_close(db);
  }
  // Runs the statement once (`key` bound when it takes one), every column read.
  void Run(const std::string* key = nullptr) {
    if (key) sqlite3_bind_blob(st, 1, key->data(), static_cast<int>(key->size()), SQLITE_TRANSIENT);
    while (sqlite3_step(st) == SQLITE_ROW)
      for (int c = 0; c < sqlite3_column_count(st); ++c) benchmark::DoNotOptimize(sqlite3_column_text(st, c));
    sqlite3_reset(st);
  }
};

void BM_OpenInventory(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::string& dir = ItemFolder(n);
  Plain sum(dir, "SELECT sum(UNITS), sum(TOT_VALUE) FROM VELMS");
  rt::VirtualClock clock;
  rt::HeadlessTerminal term(&clock);
  rt::SetSystemClock(&clock);
  rt::InstallTerminal(&term);
  rt::SetBlankerMinutes(0);
  auto open_table = [&] {
    term.Type(rt::kEsc);
    const double t0 = WallSeconds();
    velm::ITEM_TBL();
    return WallSeconds() - t0;
  };
  auto plain_sum = [&] {
    const double t0 = WallSeconds();
    sum.Run();
    return WallSeconds() - t0;
  };
  open_table();  // the file opened and its statements prepared once, as the baseline's are
  plain_sum();
  const velm_bench::Totals t = velm_bench::Alternate(state, open_table, plain_sum);
  state.counters["sum_ms"] = t.baseline * 1e3 / static_cast<double>(t.runs);
  state.counters["ratio"] = t.measured / t.baseline;
  rt::SetIdleOff();
  rt::InstallTerminal(nullptr);
  rt::SetSystemClock(nullptr);
}

// The folded key of the item named `text`, padded as the file stores it.
std::string FoldedKey(std::string text) {
  for (char& c : text) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
  text.resize(30, ' ');
  return text;
}

std::string ItemText(int i, int n) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "ITEM %07d", static_cast<int>((i * 7919LL) % n));
  return buf;
}

struct KeyCase {
  const char* what;
  std::function<void(velm_bench::Pty&, int)> type;  // types key k, waits until it is handled
  const char* plain_sql;                 // the rows that key shows
  int keys;
};

constexpr const char* kPage = "SELECT * FROM VELMS WHERE key_ITEM_KEY >= ?1 ORDER BY key_ITEM_KEY, POSITION LIMIT 18";

const KeyCase kKeyCases[] = {
    {"Down", [](velm_bench::Pty& p, int) { p.Type("\x1b[B", 3); },
     "SELECT * FROM VELMS WHERE key_ITEM_KEY > ?1 ORDER BY key_ITEM_KEY, POSITION LIMIT 1", 300},
    {"PgDn", [](velm_bench::Pty& p, int) { p.Type("\x1b[6~", 4); }, kPage, 300},
    {"CtrlPgDnPgUp",
     [](velm_bench::Pty& p, int k) { p.Type(k % 2 ? "\x1b[5;5~" : "\x1b[6;5~", 5); },
     "SELECT * FROM VELMS ORDER BY key_ITEM_KEY DESC, POSITION DESC LIMIT 18", 200},
    // Three digits after "ITEM 0", located when the half second has passed.
    {"Locator",
     [](velm_bench::Pty& p, int k) { p.Type("\x7f\x7f\x7f" + std::to_string(100 + (k * 37) % 900), 650); }, kPage, 8},
};

void BM_TableKeys(benchmark::State& state) {
  const KeyCase& c = kKeyCases[state.range(0)];
  const int n = velm_bench::LargestCount();
  const std::string& dir = ItemFolder(n);
  Plain plain(dir, c.plain_sql);
  velm_bench::Pty pty;
  setenv("TERM", "xterm-256color", 0);
  auto terminal = rt::NewNcursesTerminal(pty.slave(), pty.slave());
  std::string err;
  if (!terminal->Start(&err)) return state.SkipWithError(err.c_str());
  rt::InstallTerminal(terminal.get());
  rt::SetBlankerMinutes(0);
  double marks[2] = {0, 0};
  int mark = 0;
  velm::Links().HLP_TBL = [&] { marks[mark++ % 2] = ThreadCpuSeconds(); };
  auto table_run = [&] {
    std::thread typist([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(300 + n / 1000));  // the table is up
      if (std::string(c.what) == "Locator") pty.Type("ITEM 0", 650);
      pty.Type("\x1bOP", 20);
      for (int k = 0; k < c.keys; ++k) c.type(pty, k);
      pty.Type("\x1bOP", 20);
      pty.Type("\x1b", 200);
    });
    velm::ITEM_TBL();
    typist.join();
    return (marks[1] - marks[0]) / c.keys;
  };
  auto plain_run = [&] {
    const double t0 = ThreadCpuSeconds();
    for (int k = 0; k < c.keys; ++k) {
      const std::string key = FoldedKey(ItemText(k, n));
      plain.Run(&key);
    }
    return (ThreadCpuSeconds() - t0) / c.keys;
  };
  const velm_bench::Totals t = velm_bench::Alternate(state, table_run, plain_run);
  state.counters["cpu_ms_per_key"] = t.measured * 1e3 / static_cast<double>(t.runs);
  state.counters["plain_ms"] = t.baseline * 1e3 / static_cast<double>(t.runs);
  state.counters["ratio"] = t.measured / t.baseline;
  state.counters["rss_mb"] = velm_bench::ResidentMb();
  velm::LinkProcedures();
  rt::SetIdleOff();
  rt::InstallTerminal(nullptr);
  terminal->Stop();
}

const bool kRegistered = [] {
  for (int n : velm_bench::Counts())
    benchmark::RegisterBenchmark("BM_OpenInventory", BM_OpenInventory)
        ->Arg(n)
        ->UseManualTime()
        ->Iterations(n >= 1000000 ? 4 : 10)
        ->Unit(benchmark::kMillisecond);
  for (size_t k = 0; k < std::size(kKeyCases); ++k)
    benchmark::RegisterBenchmark((std::string("BM_TableKeys/") + kKeyCases[k].what).c_str(), BM_TableKeys)
        ->Arg(static_cast<int64_t>(k))
        ->UseManualTime()
        ->Iterations(2)
        ->Unit(benchmark::kMicrosecond);
  return true;
}();

}  // namespace
