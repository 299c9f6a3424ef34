// The own viewer on a VIEW of 1,000,000 query lines (about 100 MB): opening
// it and Ctrl+PgDn to its last screen on the headless terminal, beside
// `wc -l` of the same file; the counter "ratio" is viewer / wc.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "pattern/viewer.h"
#include "rt/clock.h"
#include "rt/display.h"
#include "rt/terminal_headless.h"

namespace {

constexpr int kLines = 1000000;
constexpr int kPageLines = 56;
using Clock = std::chrono::steady_clock;

// A query report of kLines items, as the report device writes it: CR LF
// line ends, a form feed after each page.
struct ViewFile {
  std::string folder, path;
  ViewFile() {
    std::string t = (std::filesystem::temp_directory_path() / "velm-view-bench-XXXXXX").string();
    folder = mkdtemp(t.data());
    path = folder + "/VIEW";
    std::ofstream out(path, std::ios::binary);
    std::string block;
    char line[160];
    for (int i = 0; i < kLines; ++i) {
      std::snprintf(line, sizeof line,
                    " %-30s%-10s  %c  %4d %5d %11d.%02d  %-30s\r\n", ("Item " + std::to_string(i)).c_str(),
                    ("N" + std::to_string(i)).c_str(), 'T', 1900 + i % 100, i % 50, i % 100000,
                    i % 100, "Description of item number");
      block += line;
      if (i % kPageLines == kPageLines - 1) block += "\f";
      if (block.size() > (1 << 20)) {
        out << block;
        block.clear();
      }
    }
    out << block;
  }
  ~ViewFile() { std::filesystem::remove_all(folder); }
};

void BM_ViewerOpenAndCtrlPgDn(benchmark::State& state) {
  static ViewFile view;
  rt::VirtualClock clock;
  rt::HeadlessTerminal term(&clock);
  rt::SetSystemClock(&clock);
  rt::InstallTerminal(&term);
  const std::string wc = "wc -l '" + view.path + "' > /dev/null";
  double viewer_s = 0, wc_s = 0;
  for (auto _ : state) {
    term.Type(rt::kCtrlPgDn);
    term.Type(rt::kEsc);
    std::string err;
    const auto t0 = Clock::now();
    if (!velm::ViewReport(view.path, &err)) state.SkipWithError(err.c_str());
    const auto t1 = Clock::now();
    if (std::system(wc.c_str()) != 0) state.SkipWithError("wc -l failed");
    const auto t2 = Clock::now();
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    viewer_s += std::chrono::duration<double>(t1 - t0).count();
    wc_s += std::chrono::duration<double>(t2 - t1).count();
  }
  state.counters["wc_ms"] = benchmark::Counter(wc_s * 1e3 / state.iterations());
  state.counters["ratio"] = benchmark::Counter(viewer_s / wc_s);
  state.counters["MB"] = benchmark::Counter(static_cast<double>(std::filesystem::file_size(view.path)) / 1e6);
  rt::InstallTerminal(nullptr);
  rt::SetSystemClock(nullptr);
}
BENCHMARK(BM_ViewerOpenAndCtrlPgDn)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
