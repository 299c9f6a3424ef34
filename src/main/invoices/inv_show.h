// INV_SHOW and INV_SHOW2: the read-only lists of the invoices of one item
// (F3 in the item form) and of one customer (F3 in the contact form), over
// INV:BY_ITEM, of the invoices whose item or sold-to name contains
// PASS_TEXT. Adding, changing or deleting is refused with the error beep.
#pragma once

namespace velm {

// Both leave the INVOICE buffer and current record as they found them, so an
// invoice being edited further up survives the list.
void INV_SHOW();
void INV_SHOW2();

}  // namespace velm
