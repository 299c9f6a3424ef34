// INV_RPT2: the in-house invoice summary.
#pragma once

namespace velm::rpt {

// Every invoice in INV:BY_INVOICE order, paid or not, with the telephone and
// street of the first contact (in record order) whose name holds the
// invoice's sold-to name; blank when the sold-to name is blank or no contact
// holds it. Then the number of invoices and the sum of their balances, an
// overpaid invoice lowering it; amounts below 0 print with their sign. Esc
// typed while it prints ends it with a beep like Ctrl+Esc: no totals, no
// viewer. A contact or invoice that cannot be read ends it with the file's
// error. Leaves PASS_TEXT holding the last invoice's sold-to name and the
// INVOICE buffer and current record as it found them.
void INV_RPT2();

}  // namespace velm::rpt
