// RPT_TTL: the report titles form over control record 1.
#pragma once

namespace velm::rpt {

// Edits the report date (WORK_DATE, memory only), then the report title and
// footer of control record 1. Completing the title or footer puts it into
// RPT_TITLE or RPT_FOOTER at once; completing the footer or Ctrl+Enter
// rewrites record 1; Ctrl+Esc, or Esc on the date, leaves the record as it
// was. Whatever ACTION holds, the form only ever rewrites record 1 (never
// adds or deletes) and leaves ACTION as it found it. When record 1 cannot be
// read it beeps and opens nothing.
void RPT_TTL();

}  // namespace velm::rpt
