// What the ncurses back end sends to a terminal (a pseudo-terminal here):
// nothing for an unchanged screen, and a full repaint's cost against
// writing the same 2000 cells with plain write() calls.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>

#include "bench_data.h"
#include "rt/screen.h"
#include "rt/terminal.h"

namespace {

using velm_bench::Pty;

rt::ScreenBuffer BusyScreen(char first) {
  rt::ScreenBuffer s;
  for (int r = 1; r <= rt::kScreenRows; ++r) {
    for (int c = 1; c <= rt::kScreenCols; ++c) {
      uint8_t ch = static_cast<uint8_t>(first + (r * 7 + c) % 60);
      if ((r + c) % 11 == 0) ch = 0xB1;
      s.Set(r, c, {ch, rt::Attr((r / 3 + c / 20) % 16, (r / 5) % 8)});  // colour runs, as screens have
    }
  }
  return s;
}

std::unique_ptr<rt::Terminal> StartOn(Pty* pty) {
  setenv("TERM", "xterm-256color", 0);
  auto t = rt::NewNcursesTerminal(pty->slave(), pty->slave());
  std::string err;
  if (!t->Start(&err)) return nullptr;
  return t;
}

void BM_UnchangedScreenSendsNothing(benchmark::State& state) {
  Pty pty;
  auto terminal = StartOn(&pty);
  if (!terminal) return state.SkipWithError("cannot start the terminal");
  rt::ScreenBuffer screen = BusyScreen('A');
  terminal->Present(screen);
  int64_t before = pty.Settled();
  for (auto _ : state) terminal->Present(screen);
  state.counters["bytes_per_present"] =
      static_cast<double>(pty.Settled() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_UnchangedScreenSendsNothing);

// The plain baseline: the same 2000 cells as UTF-8, each line placed with a
// cursor move and each change of colour sent as one SGR sequence.
std::string PlainFrame(const rt::ScreenBuffer& s) {
  std::string out;
  for (int r = 1; r <= rt::kScreenRows; ++r) {
    out += "\x1b[" + std::to_string(r) + "H";
    int last = -1;
    for (int c = 1; c <= rt::kScreenCols; ++c) {
      rt::Cell cell = s.at(r, c);
      if (cell.attr != last) {
        out += "\x1b[" + std::to_string(30 + cell.attr % 8) + ";" + std::to_string(40 + rt::AttrBg(cell.attr)) + "m";
        last = cell.attr;
      }
      rt::AppendUtf8(rt::Cp437ToUnicode(cell.ch), &out);
    }
  }
  return out;
}

void BM_FullRepaintAgainstPlainWrite(benchmark::State& state) {
  Pty pty;
  auto terminal = StartOn(&pty);
  if (!terminal) return state.SkipWithError("cannot start the terminal");
  rt::ScreenBuffer screens[2] = {BusyScreen('A'), BusyScreen('a')};
  std::string plain = PlainFrame(screens[0]);
  using Clock = std::chrono::steady_clock;
  Clock::duration repaint{}, baseline{};
  int64_t before = pty.Settled();
  size_t i = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    terminal->Invalidate();
    terminal->Present(screens[++i % 2]);
    auto t1 = Clock::now();
    ssize_t n = write(pty.slave(), plain.data(), plain.size());
    benchmark::DoNotOptimize(n);
    repaint += t1 - t0;
    baseline += Clock::now() - t1;
  }
  state.counters["vs_plain_write"] = std::chrono::duration<double>(repaint).count() /
                                     std::chrono::duration<double>(baseline).count();
  double sent = static_cast<double>(pty.Settled() - before) / static_cast<double>(state.iterations());
  double plain_bytes = static_cast<double>(plain.size());
  state.counters["bytes_vs_plain"] = (sent - plain_bytes) / plain_bytes;  // the pty got both
}
BENCHMARK(BM_FullRepaintAgainstPlainWrite);

}  // namespace
