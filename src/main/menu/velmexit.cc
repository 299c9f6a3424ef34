#include "main/menu/velmexit.h"

#include <string>

#include "pattern/globals.h"
#include "rt/alert.h"
#include "rt/beep.h"
#include "rt/display.h"
#include "rt/field_entry.h"
#include "rt/picture.h"
#include "rt/program_exit.h"
#include "rt/tools.h"

namespace velm {
namespace {

// From one column at the middle to columns 21-59 of rows 8-12.
void GrowBox() {
  for (int k = 0; k < 20; ++k) {
    rt::BlankArea(8, 40 - k, 12, 40 + k);
    rt::Beep(0, 8);
  }
}

// The answer typed; false when the dialog was left with Esc.
bool Answer() {
  rt::EntryField field(10, 54, rt::Picture::String(2), rt::BindText(&YN_TAG));
  field.Display();
  for (;;) {
    rt::Ending end = field.Run();
    if (end.key == rt::kEsc) return false;
    if (end.kind == rt::Ending::kForward) return true;
  }
}

}  // namespace

void VELMEXIT() {
  rt::Window dialog({.opaque = false});
  YN_TAG.clear();
  rt::SetColour(rt::kBlack, rt::kRed);
  GrowBox();
  rt::AlertClear();
  rt::Alert(rt::kEsc);
  rt::Show(10, 24, "Are you ready to EXIT [Y/N] ");
  rt::Beep(300, 5);
  rt::Beep(300, 5);
  if (!Answer()) return;
  YN_TAG = rt::Capitals(YN_TAG);
  rt::RestoreColours();
  if (YN_TAG.find('N') != std::string::npos) rt::StartMainMenuAfresh();
  YN_TAG.assign(1, 'Y');  // = "Y" trips a false -Wrestrict in GCC 12
  rt::Beep(300, 5);
  VELM_FX();
  rt::EXITTODOS(rt::kExitNormal);
}

void VELM_FX() {
  rt::SetColour(rt::kBlack, rt::kBlack);
  auto vanish = [](int col) {
    rt::PaintArea(1, col, 25, col, rt::CurrentAttr());
    rt::Beep(0, 10);
  };
  for (int col = 1; col <= 79; col += 2) vanish(col);
  for (int col = 80; col >= 2; col -= 2) vanish(col);
  rt::RestoreColours();
  rt::Beep(300, 5);
}

}  // namespace velm
