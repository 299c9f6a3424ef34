// The exit dialog of the main program and its closing screen effect.
#pragma once

namespace velm {

// Asks "Are you ready to EXIT [Y/N] " in a red box grown from the middle of
// the screen. Esc returns as if nothing happened; an answer holding "N"
// starts the main menu afresh (it does not return); any other answer, the
// empty one included, runs VELM_FX and ends the program with exit code 0.
void VELMEXIT();

// Blacks the screen out column by column, odd columns left to right, then
// even ones right to left, a tenth of a second each.
void VELM_FX();

}  // namespace velm
