// The outer frame of the main program: the shaded background and the menu
// of eight entries, with the control record in force that it shows.
#pragma once

namespace velm {

// Paints the background and runs MAIN; returns when the menu is left with
// Esc or Ctrl+Esc.
void MAIN_MENU();
// The main menu: reads control record 3 for the record in force, names
// VELMEXIT as the exit procedure, and runs the highlighted entry on Enter or
// Ctrl+Enter, the help on F1 and the device choice on Ctrl+P, drawing itself
// again after each.
void MAIN();

}  // namespace velm
