#include "main/menu/velm.h"

#include "data/g_openfiles.h"
#include "main/menu/main_menu.h"
#include "rt/alert.h"
#include "rt/display.h"
#include "rt/idle.h"
#include "rt/keyboard.h"
#include "rt/program_exit.h"

namespace velm {
namespace {

// MAIN_MENU, then the exit procedure it named; true when the menu is to
// start afresh. The screens of the abandoned procedures close on the way out.
bool RunMenuOnce() {
  try {
    MAIN_MENU();
    rt::RunExitProcedure();
    return false;
  } catch (const rt::RestartMainMenu&) {
    rt::AlertClear();
    rt::SetIdleOff();
    return true;
  }
}

}  // namespace

void VELM() {
  rt::SetColour(rt::kLightGrey, rt::kBlack);
  rt::BlankArea(1, 1, 25, 80);
  G_OPENFILES();
  rt::RestoreColours();
  rt::RemoveTranslation(rt::kCtrlEsc);
  rt::RemoveTranslation(rt::kCtrlEnter);
  while (RunMenuOnce()) {
  }
}

}  // namespace velm
