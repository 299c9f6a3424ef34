// What both programs' main() do: take the terminal over, run the program's
// first procedure, and put the terminal back and close the data files
// however the program ends.
#pragma once

namespace velm {

// Starts the terminal (or prints why it cannot, prefixed with `name`, and
// returns the stop-box exit code), links the program's procedures, runs
// `first` and ends the program normally when it returns.
int RunProgram(const char* name, void (*link)(), void (*first)());

// The first steps of both programs' first procedures: blanks the screen
// white on black, opens the five data files (G_OPENFILES, which may stop
// the program), puts the screens' own colours back and keeps Ctrl+Esc and
// Ctrl+Enter as keys of their own.
void OpenProgram();

}  // namespace velm
