// The letter menu of the report program, opened for the letter LETTER_NO
// that the report menu fixed.
#pragma once

namespace velm::rpt {

// Reads control record 1 for RPT_TITLE and RPT_FOOTER (a record that cannot
// be read is said and leaves them as they were), then offers "Select
// Contact" (COR_RPT1S), "Print to All" (COR_RPT2), "Edit Report Titles"
// (RPT_TTL) and "Edit Correspondence" (COR_TBL), the highlight starting on
// the first; Enter or Ctrl+Enter runs the highlighted one and the menu
// comes back on it. F7 the device choice and F1 the letters' help, with
// ACTION kept around each. Esc or Ctrl+Esc returns. LETTER_NO is left alone.
void COR_MU();

}  // namespace velm::rpt
