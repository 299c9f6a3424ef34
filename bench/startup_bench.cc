// BM_StartUp: the main program started on a pseudo-terminal until its main
// menu is drawn, in a folder whose four clear data files hold the largest
// item count of records each, beside the same start in a folder that
// velm-setup just made (no records). The two alternate which runs first.
// Counter "ratio" = full folder / empty folder. The control file holds its
// three control records in both: it is enciphered and read whole, and holds
// letters and settings, never a file's worth of records.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "bench_data.h"
#include "data/layouts.h"
#include "rt/settings.h"

namespace {

using velm_bench::WallSeconds;

// A folder made by velm-setup, with `n` records in each clear data file.
std::string SetUpFolder(int n) {
  std::string dir = velm_bench::TempFolder("start-bench");
  setenv("VELM_CONFIG", (dir + "/velm.conf").c_str(), 1);
  rt::ReloadSettings();
  if (velm_bench::RunDirect({velm_bench::BuildFolder() + "/velm-setup", dir}, dir, "/dev/null") != 0) std::abort();
  if (n > 0)
    for (rt::KeyedFile* f : {&data::VELMS, &data::INVOICE, &data::CONTACT, &data::NOTES}) {
      velm_bench::FillFile(*f, dir, n);
      f->Close();
    }
  return dir;
}

// Starts the main program in `dir` on a new pseudo-terminal and returns the
// seconds until the main menu's key legend has arrived; then ends it.
double StartToMenu(const std::string& dir) {
  int master = posix_openpt(O_RDWR | O_NOCTTY);
  grantpt(master);
  unlockpt(master);
  std::string slave = ptsname(master);
  winsize ws{};
  ws.ws_row = 25;
  ws.ws_col = 80;
  ioctl(master, TIOCSWINSZ, &ws);
  const std::string velm = velm_bench::BuildFolder() + "/velm";
  const std::string config = dir + "/velm.conf";
  const double t0 = WallSeconds();
  pid_t pid = fork();
  if (pid == 0) {
    setsid();
    int fd = open(slave.c_str(), O_RDWR);
    dup2(fd, 0);
    dup2(fd, 1);
    dup2(fd, 2);
    if (chdir(dir.c_str()) != 0) _exit(127);
    setenv("VELM_CONFIG", config.c_str(), 1);
    setenv("TERM", "xterm-256color", 1);
    execl(velm.c_str(), velm.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  std::string seen;
  double at = -1;
  char buf[65536];
  pollfd p{master, POLLIN, 0};
  while (at < 0 && WallSeconds() - t0 < 20 && poll(&p, 1, 20000) > 0) {
    ssize_t got = read(master, buf, sizeof buf);
    if (got <= 0) break;
    seen.append(buf, static_cast<size_t>(got));
    if (seen.find("for HELP") != std::string::npos) at = WallSeconds() - t0;
  }
  kill(pid, SIGTERM);
  while (waitpid(pid, nullptr, WNOHANG) == 0)
    if (poll(&p, 1, 10) > 0 && read(master, buf, sizeof buf) <= 0) break;
  waitpid(pid, nullptr, 0);
  close(master);
  return at;
}

void BM_StartUp(benchmark::State& state) {
  static const std::string empty = SetUpFolder(0);
  static const std::string full = SetUpFolder(velm_bench::LargestCount());
  bool failed = false;
  auto start = [&failed](const std::string& dir) {
    double s = StartToMenu(dir);
    failed = failed || s < 0;
    return s;
  };
  const velm_bench::Totals t =
      velm_bench::Alternate(state, [&] { return start(full); }, [&] { return start(empty); });
  if (failed) return state.SkipWithError("the main menu did not come");
  state.counters["records_per_file"] = velm_bench::LargestCount();
  state.counters["empty_ms"] = t.baseline * 1e3 / static_cast<double>(t.runs);
  state.counters["ratio"] = t.measured / t.baseline;
}
BENCHMARK(BM_StartUp)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
