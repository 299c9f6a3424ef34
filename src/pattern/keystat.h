// KEYSTAT_ is the idle procedure of the main program's tables and forms: it
// writes the insert and lock states as the 20-character key-status line.
#pragma once

#include <string>

namespace velm {

// Refreshes KEY_STATUS from the insert and lock states (blank while a key
// is waiting) and shows it at STATUS_ROW, STATUS_COL on the screen.
void KEYSTAT_();

// Names KEYSTAT_ as the idle procedure, once a second, with the line at
// (row, col).
void NameKeystat(int row, int col);

// KEY_STATUS as a table or form shows it in its own item: the line last
// built, or built now when no second has passed yet.
const std::string& KeyStatusText();

}  // namespace velm
