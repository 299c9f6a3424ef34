#include "main/menu/velm.h"

#include "main/menu/main_menu.h"
#include "pattern/program_main.h"
#include "rt/alert.h"
#include "rt/idle.h"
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
  OpenProgram();
  while (RunMenuOnce()) {
  }
}

}  // namespace velm
