#include "report/velm_rpt.h"

#include <string>

#include "data/layouts.h"
#include "pattern/control_record.h"
#include "pattern/globals.h"
#include "pattern/program_main.h"
#include "report/rpt_mu.h"
#include "rt/display.h"
#include "rt/clock.h"
#include "rt/idle.h"
#include "rt/picture.h"
#include "rt/stop_box.h"

namespace velm::rpt {

void VELM_RPT() {
  OpenProgram();
  // The main program's date and time setting moves its clock by an offset
  // that it hands over, so the report date agrees with its today; a value
  // that is no such offset is named and the machine's clock is used.
  if (std::string err; !rt::InheritProgramClock(&err)) rt::Stop(err);
  RPT_BRIK();
}

void RPT_BRIK() {
  rt::Window background({.attr = rt::Attr(rt::kLightBlue, rt::kBlue)});
  rt::Screen().Fill(rt::kFullScreen, 0xB2, rt::Attr(rt::kLightBlue, rt::kBlue));
  rt::ShowCursor(false);
  // Without record 3 the reports go to the printer, as any unknown device.
  RPT_DEVICE = ReadControlRecord(3)
                   ? std::string(rt::Clipped(data::VELM_CTL.GetString(data::ctl::DEVICE)))
                   : "PRN";
  rt::SetIdleOff();
  RPT_MU();
}

}  // namespace velm::rpt
