/*
 * Draws the clock box, takes a new date and time into the globals WORK_DATE and WORK_TIME, and
 * hands them to the program clock. Both globals are zeroed before the fields are shown, so that
 * nothing left from earlier use can be set by mistake. The clock is touched only when TakeFields
 * returns true.
 */
#include "main/utilities/tm_dt.h"

#include <memory>

#include "pattern/globals.h"
#include "pattern/take_fields.h"
#include "rt/clock.h"
#include "rt/display.h"
#include "rt/field_entry.h"
#include "rt/field_loop.h"
#include "rt/picture.h"

namespace velm {
namespace {

using rt::Attr;

constexpr uint8_t kBoxAttr = Attr(rt::kWhite, rt::kCyan);
constexpr uint8_t kLineAttr = Attr(rt::kBlack, rt::kLightGrey);

void Paint() {
  rt::SetAttr(kBoxAttr);
  rt::BlankArea(4, 11, 13, 68);
  rt::DrawFrame(4, 11, 13, 68, rt::Frame::kSingle, kBoxAttr);
  rt::Show(6, 29, " System", kBoxAttr);
  rt::Show(6, 37, "Clock Settings", kBoxAttr);
  // The clock is read once, so the date and time shown belong to the same moment even around
  // midnight.
  const rt::LocalTime now = rt::ProgramNow();
  rt::Show(8, 16, "Current Date ", kBoxAttr);
  rt::Show(8, 29, rt::FormatDate(now.date), kBoxAttr);
  rt::Show(8, 45, "Current Time ", kBoxAttr);
  rt::Show(8, 58, rt::FormatTime(rt::FixedPicture("##:##"), now.time), kBoxAttr);
  rt::Show(10, 17, "New Date", kBoxAttr);
  rt::Show(10, 25, " > ", kBoxAttr);
  rt::Show(10, 43, "   New Time ", kBoxAttr);
  rt::Show(10, 55, ">", kBoxAttr);
  rt::Show(24, 1, std::string(rt::kScreenCols, ' '), kLineAttr);
  rt::Show(24, 3,
           "Enter new Date and/or Time to set clock -- Leave blank to leave unchanged     ",
           kLineAttr);
}

// A time of 00:00 is 1, the same as a blank field: neither sets anything.
void SetClock() {
  // The two halves are tested apart, so either can be set without the other. Negative numbers are
  // passed over as well.
  if (WORK_DATE > 1) rt::SetProgramDate(WORK_DATE);
  if (WORK_TIME > 1) rt::SetProgramTime(WORK_TIME);
}

}  // namespace

void TM_DT() {
  rt::Window window({.attr = kBoxAttr, .opaque = false});
  rt::ShowCursor(false);
  WORK_DATE = 0;
  WORK_TIME = 0;
  Paint();
  rt::FieldLoop loop;
  // The markers enclose the two entry fields, and the order of the Add calls puts the date before
  // the time. The loop owns the fields, while the numbers they are bound to are globals that
  // outlive it.
  loop.Add(std::make_unique<rt::MarkerField>());
  loop.Add(std::make_unique<rt::EntryField>(10, 28, rt::FixedPicture("##/##/##"),
                                            rt::BindLong(&WORK_DATE)));
  loop.Add(std::make_unique<rt::EntryField>(10, 57, rt::FixedPicture("##:##"),
                                            rt::BindLong(&WORK_TIME)));
  loop.Add(std::make_unique<rt::MarkerField>());
  if (TakeFields(loop)) SetClock();
}

}  // namespace velm
