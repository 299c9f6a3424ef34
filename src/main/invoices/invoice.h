// INVOICE: the invoice table, every invoice in invoice-number order with the
// sum of their balances ("Total Open"); its form is UPD_INV.
#pragma once

#include <cstdint>

namespace velm {

void INVOICE();

// Total Open as kept, in cents: the sum of INV:BALANCE over the file
// whenever the table waits.
int64_t InvoiceTotalOpen();

}  // namespace velm
