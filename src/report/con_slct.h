// CON_SLCT: the customer choice over invoices, called first by the invoice
// document and by the letter to one customer.
#pragma once

#include "shared/con_slct.h"

namespace velm::rpt {

// A table of every invoice ("CUSTOMER/CONTACT CHOICES"), 13 rows, no
// locator, no help. What it leaves for its caller:
// - Enter or Ctrl+Enter on a row: ACTION 2, PASS_TEXT the invoice's
//   INV:SOLD_TO as stored, PASS_INV_NO its INV:INV_NO in digits ("12"),
//   the INVOICE buffer that invoice;
// - Del on a row: the same with ACTION 3 (nothing is deleted);
// - Ins, or no invoice on file: ACTION 1, PASS_TEXT blank, PASS_INV_NO the
//   next free invoice number, the INVOICE buffer cleared but for that
//   number in INV:INV_NO;
// - Esc or Ctrl+Esc, or an Esc typed ahead (read here, not left for the
//   caller): ACTION, PASS_TEXT and PASS_INV_NO as they were, the INVOICE
//   buffer the invoice highlighted last.
// ACTION is not put back after a choice. The CONTACT buffer is not
// touched. A caller tells a cancel by CustomerChoiceCancelled(); the last
// key read is then Esc or Ctrl+Esc.
void CON_SLCT();

}  // namespace velm::rpt
