// INV_RPT1: the invoice document of one invoice chosen in CON_SLCT, for
// sending to the customer.
#pragma once

namespace velm::rpt {

// Runs CON_SLCT first. Left without a choice, it prints nothing at all (the
// report device's file keeps the report before). Otherwise it prints the
// invoice CON_SLCT left in the INVOICE buffer, numbered from PASS_INV_NO,
// addressed to the contact of the business PASS_TEXT names (only that name
// when it has none), with control record 1's title and RPT_FOOTER, dated
// WORK_DATE. Leaves CONTACT's buffer and current record as it found them and
// ACTION as CON_SLCT left it.
void INV_RPT1();

}  // namespace velm::rpt
