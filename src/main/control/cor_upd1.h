// COR_UPD1: the control-record form, which adds, changes or deletes one
// VELM_CTL record as ACTION asks (1, 2 or 3) and hands an added or changed
// record on to the letter text form. It leaves ACTION 0 whenever the record
// on disk was written during the call, also when the letter text form was
// cancelled afterwards, so its table rebuilds around what is on disk.
#pragma once

namespace velm {

void COR_UPD1();

}  // namespace velm
