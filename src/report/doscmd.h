// DOSCMD: the report program's command window (Ctrl+X on the report menu).
#pragma once

namespace velm::rpt {

// Asks for one command line (into PASS_TEXT, starting empty) and, on Enter
// at the pause prompt or Ctrl+Enter, runs it through the command processor
// with the screen kept; what it printed shows above the prompt, which waits
// for any key. Esc on the command field or Ctrl+Esc runs nothing.
void DOSCMD();

}  // namespace velm::rpt
