// INV_RPT1A: the printed invoice of the invoice form (F7): the invoice as
// the INVOICE record buffer holds it, saved or not, addressed to its
// customer, on the report output device.
#pragma once

namespace velm {

// Leaves PASS_TEXT holding INV:SOLD_TO and the control-record buffer holding
// control record 1; touches neither the INVOICE buffer nor the file, and
// leaves CONTACT as it found it.
void INV_RPT1A();

}  // namespace velm
