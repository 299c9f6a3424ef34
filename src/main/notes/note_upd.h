// NOTE_UPD: the note form, which adds, changes or deletes one NOTES record
// with its memo as ACTION asks (1, 2 or 3) and leaves ACTION 0 when it wrote.
#pragma once

namespace velm {

void NOTE_UPD();

}  // namespace velm
