#include "report/velm_rpt.h"

#include "data/layouts.h"
#include "pattern/globals.h"
#include "pattern/program_main.h"
#include "report/rpt_mu.h"
#include "rt/display.h"
#include "rt/idle.h"

namespace velm::rpt {
namespace {

std::string Trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

}  // namespace

void VELM_RPT() {
  OpenProgram();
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
