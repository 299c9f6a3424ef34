// CON_SLCT of the main program: the customer choice over invoices that the
// report program's procedures call; here no procedure calls it.
#pragma once

#include "shared/con_slct.h"

namespace velm {

// A lookup box of every invoice ("CUSTOMER/CONTACT CHOICES"), 15 rows of
// the sold-to name and the invoice number, with a locator of 8 digits on
// the invoice number. It leaves ACTION, PASS_TEXT, PASS_INV_NO and the
// INVOICE buffer as the report program's CON_SLCT does; it also leaves at
// once, without a choice, whenever the last key read before a wait is Esc.
void CON_SLCT();

}  // namespace velm
