/*
 * Runs a small field loop whose one real stop is the ENTER pause, and reports the user's answer
 * through ACTION. The markers on either side give the loop its ends. Its caller in DIAL sends the
 * hang-up line after either answer, so ACTION matters to whoever called DIAL.
 */
#include "main/contacts/pickup.h"

#include <memory>
#include <string>

#include "data/layouts.h"
#include "pattern/globals.h"
#include "rt/alert.h"
#include "rt/beep.h"
#include "rt/display.h"
#include "rt/field_loop.h"
#include "rt/field_pause.h"
#include "rt/picture.h"
#include "rt/tools.h"

namespace velm {
namespace {

using rt::Attr;

constexpr uint8_t kWindowAttr = Attr(rt::kBlack, rt::kCyan);
// Cyan on cyan: PASS_TEXT is written to the screen but cannot be read there.
constexpr uint8_t kHiddenAttr = Attr(rt::kCyan, rt::kCyan);
const rt::Picture& kKilobytes = rt::FixedPicture("####.##");
constexpr uint8_t kPromptAttr = Attr(rt::kYellow, rt::kCyan);
constexpr uint8_t kDimAttr = Attr(rt::kDarkGrey, rt::kCyan);
constexpr uint8_t kShadowAttr = Attr(rt::kDarkGrey, rt::kBlack);

// These numbers must follow the order of the loop.Add calls in PICKUP, counted from 1.
enum Field { kFirst = 1, kEnter, kLast };

void Paint() {
  rt::BlankArea(1, 1, 9, 50);
  rt::DrawFrame(1, 1, 9, 50, rt::Frame::kSingle, kWindowAttr);
  rt::PaintArea(2, 51, 10, 52, kShadowAttr);
  rt::PaintArea(10, 3, 10, 52, kShadowAttr);
  rt::Show(3, 11, "Pick Up Phone,", kPromptAttr);
  rt::Show(4, 11, "Wait for Dialing to Start,", kPromptAttr);
  rt::Show(5, 11, "then Hit ", kPromptAttr);
  rt::Show(5, 25, ".", kPromptAttr);
  rt::Show(8, 9, "  Dialing ", kDimAttr);
  rt::Show(8, 36, " COM", kDimAttr);
}

void ShowValues() {
  rt::Show(2, 2, rt::Fit(PASS_TEXT, 40), kHiddenAttr);
  rt::Show(8, 19, rt::Fit(data::CONTACT.GetString(data::con::TELE_DIAL), 16), kDimAttr);
  rt::Show(8, 40, rt::Fit(data::VELM_CTL.GetString(data::ctl::PORT), 1), kDimAttr);
  // Free memory in hundredths of a kilobyte, in whole numbers: 1536 bytes give 150, shown with two
  // decimals as 1.50. Multiplying before dividing keeps the decimals.
  rt::Show(8, 43, rt::FormatNumber(kKilobytes, rt::FreeMemoryBytes() * 100 / 1024, 2), kDimAttr);
}

}  // namespace

void PICKUP() {
  rt::Window window({.rows = 21, .cols = 53, .attr = kWindowAttr, .opaque = false});
  rt::ShowCursor(false);
  Paint();
  rt::Beep(300, 8);
  rt::FieldLoop loop;
  loop.Add(std::make_unique<rt::MarkerField>());
  loop.Add(std::make_unique<rt::PauseField>(5, 20, "ENTER", kPromptAttr));
  loop.Add(std::make_unique<rt::MarkerField>());
  loop.DisplayAll();
  loop.Start(kEnter);
  for (;;) {
    ShowValues();
    rt::AlertClear();
    rt::Alert(rt::kCtrlEnter);
    rt::Alert(rt::kCtrlEsc);
    rt::Outcome o = loop.Wait();
    // Ctrl+Esc has to be tested first, since the next test accepts any alerted key as a yes.
    if (o.kind == rt::Outcome::kAlerted && o.key == rt::kCtrlEsc) return;
    if (o.kind == rt::Outcome::kAlerted || o.kind == rt::Outcome::kForward) {
      ACTION = kNoAction;
      return;
    }
    if (o.key == rt::kEsc) return;
    rt::Beep();  // Up: the pause field is the only place to be
  }
}

}  // namespace velm
