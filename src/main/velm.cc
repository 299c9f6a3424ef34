#include "main/velm.h"

#include "data/g_openfiles.h"
#include "main/bus_lkup.h"
#include "main/help.h"
#include "main/item_q1f.h"
#include "main/item_tbl.h"
#include "main/main_menu.h"
#include "memo/memo_editor.h"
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

// The calls between procedures that tests replace one by one are linked
// here, once, as the program starts.
void LinkProcedures() {
  Inventory().HLP_TBL = HLP_TBL;
  Inventory().HLP_FRM = HLP_FRM;
  Inventory().BUS_LKUP = BUS_LKUP;
  Inventory().ITEM_Q1F = ITEM_Q1F;
  memo::SetMemoHelp(HLP_MEMO);
}

}  // namespace

void VELM() {
  LinkProcedures();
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
