// NOTES: the notes table, every note in header-then-date order with the
// first ten memo lines of the highlighted one under the list; Ins, Enter and
// Del open NOTE_UPD, Ctrl+Q the notes query, F7 prints every note.
#pragma once

#include <string_view>

#include "rt/keyed_file.h"

namespace velm {

void NOTES();

// The locator's key for the typed header: the header, and the lowest date,
// so that every note under that header comes at or after it.
void PutNoteLocator(rt::KeyedFile& notes, std::string_view typed);

}  // namespace velm
