// UPD_ITM: the item form, which adds, changes or deletes one VELMS record
// as ACTION asks (1, 2 or 3) and leaves ACTION 0 when it wrote.
#pragma once

namespace velm {

void UPD_ITM();
// Its description, built once (a test builds every description).
struct FormDef;
const FormDef& ItemFormDef();

}  // namespace velm
