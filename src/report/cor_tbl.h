// The report program's letter table: the three letter records, whose texts
// are edited in the letter text form.
#pragma once

namespace velm::rpt {

// The letter records in letter number order, three lines each, under
// "Select Correspondence to Edit and press Enter"; only the window's top 17
// rows are drawn. Enter or Ctrl+Enter opens the highlighted letter in
// Links().COR_UPD with ACTION 2 and rebuilds the page when it was saved;
// Ins and Del call it with ACTION 1 and 3, which it refuses. The idle
// procedure is off; no help. Esc or Ctrl+Esc leaves, ACTION as found.
void COR_TBL();

}  // namespace velm::rpt
