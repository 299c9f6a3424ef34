// The first procedure of the main program.
#pragma once

namespace velm {

// Blanks the screen white on black, opens the five data files, keeps
// Ctrl+Esc and Ctrl+Enter as keys of their own and runs the main menu. When
// the menu is left the exit procedure runs; the jump that starts the menu
// afresh lands here. Returns when the program is to end normally.
void VELM();

}  // namespace velm
