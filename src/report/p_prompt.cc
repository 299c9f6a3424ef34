/*
 * Shows a timed reminder about the printer, at most once while ONCE_FLAG keeps its "R". The window
 * closes by itself when the function returns.
 */
#include "report/p_prompt.h"

#include "pattern/globals.h"
#include "rt/beep.h"
#include "rt/display.h"
#include "shared/click.h"

namespace velm::rpt {
namespace {

using rt::Attr;

constexpr uint8_t kWindowAttr = Attr(rt::kWhite, rt::kCyan);
constexpr uint8_t kYellow = Attr(rt::kYellow, rt::kCyan);

// A tone, then a second's silence.
void BeepAndWait() {
  // Lengths are in hundredths of a second: 7 + 100 is about 1.07 seconds, so the two calls hold
  // the reminder for a little over two.
  rt::Beep(350, 7);
  rt::Beep(0, 100);
}

}  // namespace

void P_PROMPT() {
  if (ONCE_FLAG == "R") return;
  CLICK();
  rt::Window window({.rows = 11,
                     .cols = 59,
                     .row = 6,
                     .col = 12,
                     .attr = kWindowAttr,
                     .frame = rt::Frame::kSingle});
  rt::Show(3, 11, "MAKE SURE  THE PRINTER IS ", kYellow);
  // Adding 16 to the foreground sets the attribute's top bit, which is blink in text mode.
  rt::Show(3, 37, "ONLINE..", Attr(rt::kYellow | 16, rt::kCyan));
  rt::Show(6, 6, "Press");
  rt::Show(6, 12, "F7", kYellow);
  rt::Show(6, 15, "to change output device to View, for");
  rt::Show(7, 6, "viewing reports onscreen; or to TEMP.TXT to save");
  rt::Show(8, 6, "report output.");
  BeepAndWait();
  ONCE_FLAG = "R";
  BeepAndWait();
}

}  // namespace velm::rpt
