#include "report/velm_rpt.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data/layouts.h"
#include "pattern/globals.h"
#include "pattern/program_main.h"
#include "report/rpt_mu.h"
#include "rt/display.h"
#include "rt/clock.h"
#include "rt/idle.h"
#include "rt/stop_box.h"

namespace velm::rpt {
namespace {

// Beyond this many seconds (about two hundred years) an offset is no date
// the program can show.
constexpr int64_t kOffsetLimit = 200LL * 366 * 24 * 3600;

// The main program's date and time setting moves its clock by an offset,
// which it hands over in VELM_CLOCK_OFFSET (whole seconds), so the report
// date agrees with the main program's today. A value that is not such a
// number is named in a stop box and the machine's clock is used.
void TakeClockOffset() {
  const char* text = std::getenv("VELM_CLOCK_OFFSET");
  if (!text) return;
  const std::string_view s(text);
  int64_t offset = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), offset);
  if (ec == std::errc() && end == s.data() + s.size() && !s.empty() &&
      offset >= -kOffsetLimit && offset <= kOffsetLimit) {
    rt::SetProgramClockOffsetSeconds(offset);
    return;
  }
  rt::Stop("VELM_CLOCK_OFFSET is not a whole number of seconds within 200 years: \"" +
           std::string(s.substr(0, 40)) + "\" - the computer's own date and time are used");
}

std::string Trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

}  // namespace

void VELM_RPT() {
  OpenProgram();
  TakeClockOffset();
  RPT_BRIK();
}

void RPT_BRIK() {
  rt::Window background({.attr = rt::Attr(rt::kLightBlue, rt::kBlue)});
  rt::Screen().Fill(rt::kFullScreen, 0xB2, rt::Attr(rt::kLightBlue, rt::kBlue));
  rt::ShowCursor(false);
  // Untested, as the menu's own reads: a record that cannot be read leaves
  // the buffer's last contents.
  data::VELM_CTL.Get(3);
  RPT_DEVICE = Trimmed(data::VELM_CTL.GetString(data::ctl::DEVICE));
  rt::SetIdleOff();
  RPT_MU();
}

}  // namespace velm::rpt
