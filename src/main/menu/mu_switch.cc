#include "main/menu/mu_switch.h"

#include <fstream>

#include "pattern/g_runproc.h"
#include "rt/beep.h"

namespace velm {

void MU_SWITCH() {
  // Written directly: the text is fixed, so no command processor is needed.
  std::ofstream("VELM.TMP", std::ios::trunc) << "VELM.EXE CURRENTLY RUNNING\n";
  rt::Beep(150, 6);
  G_RUNPROC("QUORVILE.BAT");
}

}  // namespace velm
