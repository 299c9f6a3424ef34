// BUS_LKUP is the business lookup ("CONTACT CHOICES") that a form opens when
// a business typed in one of its fields is not in CONTACT.
#pragma once

namespace velm {

// Called with ACTION 4 and the name not found in CON:BUSINESS; starts at the
// first business not below it. Returns ACTION 0 with the chosen contact in
// the CONTACT buffer, or any other ACTION when nothing was chosen. F2
// changes the highlighted contact in the contact form.
void BUS_LKUP();
// Its description, built once (a test builds every description).
struct TableDef;
const TableDef& BusinessLookupDef();

}  // namespace velm
