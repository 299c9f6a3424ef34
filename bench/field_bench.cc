// A one-key edit in an entry field and a full repaint, both on the headless
// terminal; read them as ratios to the baseline, a plain copy of the screen.
#include <benchmark/benchmark.h>

#include "rt/alert.h"
#include "rt/clock.h"
#include "rt/display.h"
#include "rt/field_entry.h"
#include "rt/terminal_headless.h"

namespace {

void BM_BaselineScreenCopy(benchmark::State& state) {
  rt::ScreenBuffer screen;
  screen.Fill(rt::kFullScreen, 0xB1, rt::Attr(rt::kDarkGrey, rt::kLightGrey));
  for (auto _ : state) {
    rt::ScreenBuffer copy = screen;
    benchmark::DoNotOptimize(copy);
  }
}
BENCHMARK(BM_BaselineScreenCopy);

struct Headless {
  Headless() {
    rt::SetSystemClock(&clock);
    rt::InstallTerminal(&term);
    rt::Screen().Fill(rt::kFullScreen, 0xB1, rt::Attr(rt::kDarkGrey, rt::kLightGrey));
  }
  ~Headless() {
    rt::InstallTerminal(nullptr);
    rt::SetSystemClock(nullptr);
  }
  rt::VirtualClock clock;
  rt::HeadlessTerminal term{&clock};
};

// One character typed, then an alerted key ends the wait.
void BM_OneKeyFieldEdit(benchmark::State& state) {
  Headless h;
  rt::AlertClear();
  rt::Alert(rt::F(1));
  std::string var(30, ' ');
  rt::EntryField field(3, 16, rt::Picture::String(30), rt::BindText(&var));
  for (auto _ : state) {
    h.term.Type('x');
    h.term.Type(rt::F(1));
    benchmark::DoNotOptimize(field.Run());
    field.Display();
  }
  rt::AlertClear();
}
BENCHMARK(BM_OneKeyFieldEdit);

void BM_FullRepaint(benchmark::State& state) {
  Headless h;
  for (auto _ : state) rt::RepaintAll();
  benchmark::DoNotOptimize(h.term.presents());
}
BENCHMARK(BM_FullRepaint);

}  // namespace
