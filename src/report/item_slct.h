// The item select table and its partial-name form: two ways of choosing
// the items the selected-item report prints.
#pragma once

namespace velm::rpt {

// Every item in VEL:ITEM_KEY order, 15 a page. Enter, Ctrl+Enter or Del
// prints ITEM_RPT1A for the highlighted item's name, Ins for a blank name
// (headings and closing only); F2 runs ITEM_SLCT2, F1 the help page. Row 4
// shows what PASS_TEXT held before the last key. Returns with ACTION as it
// found it.
void ITEM_SLCT();

// Asks for a partial name (capitals as typed) and prints ITEM_RPT1A for it
// on each Enter or Ctrl+Enter, staying on the name; Esc and Ctrl+Esc leave.
// Whatever ACTION it is entered with, it prints and never deletes.
void ITEM_SLCT2();

}  // namespace velm::rpt
