// UPD_INV: the invoice form. It adds, changes or deletes one invoice, takes
// the item sold through ITEM_LKUP and the customer through BUS_LKUP, fills
// empty fields from the item, and keeps the total and balance computed.
#pragma once

namespace velm {

void UPD_INV();

}  // namespace velm
