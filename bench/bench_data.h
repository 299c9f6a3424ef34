// Data folders and measuring aids shared by the benchmarks: files filled by
// plain SQL with keys built by the file layer, the record counts a run uses,
// thread CPU time, and outside programs run directly (no shell).
#pragma once

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "rt/keyed_file.h"

extern char** environ;

namespace velm_bench {

// The item counts a benchmark runs at: 1,000 and 100,000; with
// VELM_BENCH_FULL=1 also 1,000,000 (building those files takes minutes).
inline std::vector<int> Counts() {
  const char* full = std::getenv("VELM_BENCH_FULL");
  if (full && std::string(full) == "1") return {1000, 100000, 1000000};
  return {1000, 100000};
}
inline int LargestCount() { return Counts().back(); }

inline std::string TempFolder(const char* tag) {
  std::string t = (std::filesystem::temp_directory_path() / (std::string("velm-") + tag + "-XXXXXX")).string();
  return mkdtemp(t.data());
}

// Fills `file` (a clear file, made afresh in `folder`) with `n` records by
// one SQL statement, then has the layer build its keys. Strings are the
// field's name and a scrambled number, numbers small, except the fields of
// a unique key, which count the records.
inline void FillFile(rt::KeyedFile& file, const std::string& folder, int n) {
  const rt::FileDef& def = file.def();
  file.SetFolder(folder);
  std::filesystem::remove(folder + "/" + std::string(def.dos_name));
  if (!file.Create(true)) std::abort();
  file.Close();
  auto unique_part = [&def](const rt::FieldDef* f) {
    for (const rt::KeyDef* k : def.keys)
      for (const rt::FieldDef* p : k->parts)
        if (k->unique && p == f) return true;
    return false;
  };
  std::string cols = "POSITION", values = "i";
  for (const rt::FieldDef* f : def.fields) {
    const std::string name(rt::ShortName(f->name));
    cols += ", \"" + name + "\"";
    if (f->type == rt::FieldType::kString) {
      values += ", substr(printf('" + name + " %07d', (i * 7919) % " + std::to_string(n) + "), 1, " +
                std::to_string(f->size) + ")";
    } else if (unique_part(f)) {
      values += ", i";
    } else {
      values += f->type == rt::FieldType::kShort ? ", i % 100" : ", i % 1000";
    }
  }
  if (def.memo) {
    cols += ", \"" + std::string(rt::ShortName(def.memo->name)) + "\"";
    values += ", 'A line of memo text'";
  }
  sqlite3* db = nullptr;
  sqlite3_open((folder + "/" + std::string(def.dos_name)).c_str(), &db);
  const std::string sql = "INSERT INTO \"" + std::string(def.label) + "\"(" + cols +
                          ") WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                          std::to_string(n) + ") SELECT " + values + " FROM n";
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    std::fprintf(stderr, "fill %s: %s\n", std::string(def.label).c_str(), sqlite3_errmsg(db));
    std::abort();
  }
  sqlite3_close(db);
  if (!file.Build()) std::abort();
}

inline double ThreadCpuSeconds() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

inline double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Resident memory of this process in megabytes.
inline double ResidentMb() {
  long pages = 0, resident = 0;
  if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Runs `argv` directly in `cwd` with standard output into `out_path`;
// returns its exit status.
inline int RunDirect(const std::vector<std::string>& argv, const std::string& cwd, const std::string& out_path) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
  posix_spawn_file_actions_addopen(&actions, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid;
  int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The folder of this benchmark program, where the programs are built.
inline std::string BuildFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
}

// Runs `measured` and `baseline` (each returning its seconds) once per
// iteration, alternating which goes first, so neither always meets the
// other's warm caches; the iteration time is the measured one. Returns the
// two totals and the iteration count.
struct Totals {
  double measured = 0, baseline = 0;
  int64_t runs = 0;
};
template <typename Measured, typename Baseline>
Totals Alternate(benchmark::State& state, Measured measured, Baseline baseline) {
  Totals t;
  for (auto _ : state) {
    double m = 0, b = 0;
    if (t.runs++ % 2 == 0) {
      m = measured();
      b = baseline();
    } else {
      b = baseline();
      m = measured();
    }
    state.SetIterationTime(m);
    t.measured += m;
    t.baseline += b;
  }
  return t;
}

// An 80x25 pseudo-terminal whose master side a thread drains, counting the
// bytes; keys are typed at the master.
class Pty {
 public:
  Pty() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    grantpt(master_);
    unlockpt(master_);
    slave_ = open(ptsname(master_), O_RDWR | O_NOCTTY);
    winsize ws{};
    ws.ws_row = 25;
    ws.ws_col = 80;
    ioctl(master_, TIOCSWINSZ, &ws);
    reader_ = std::thread([this] {
      char buf[65536];
      pollfd p{master_, POLLIN, 0};
      while (!stop_) {
        if (poll(&p, 1, 10) <= 0) continue;
        ssize_t n = read(master_, buf, sizeof buf);
        if (n <= 0) break;
        bytes_ += n;
      }
    });
  }
  ~Pty() {
    stop_ = true;
    reader_.join();
    close(slave_);
    close(master_);
  }
  Pty(const Pty&) = delete;
  Pty& operator=(const Pty&) = delete;
  int slave() const { return slave_; }
  // Types `bytes`, then waits `then_ms`.
  void Type(const std::string& bytes, int then_ms) {
    if (write(master_, bytes.data(), bytes.size()) < 0) std::abort();
    std::this_thread::sleep_for(std::chrono::milliseconds(then_ms));
  }
  // Bytes received so far, once the terminal has been quiet a moment.
  int64_t Settled() {
    for (int64_t before = -1; before != bytes_;) {
      before = bytes_;
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    return bytes_;
  }

 private:
  int master_ = -1, slave_ = -1;
  std::atomic<int64_t> bytes_{0};
  std::atomic<bool> stop_{false};
  std::thread reader_;
};

}  // namespace velm_bench
