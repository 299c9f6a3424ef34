// Opening of the five data files at start-up, shared by both programs: a
// file whose keys no longer match is rebuilt, a missing one created, and any
// other failure stops the program through the stop box.
#pragma once

#include "rt/keyed_file.h"

namespace velm {

// Opens VELMS, INVOICE, CONTACT, NOTES and VELM_CTL in this order through
// G_OPENFILES2, then blanks the whole screen in the current colour.
void G_OPENFILES();

// Opens one file, showing its name on row 25; rebuilds its keys on error
// 46, creates it on error 2. Returns only with the file usable; every other
// failure shows its stop box again after each Enter, so only Esc (ending
// the program) gets out.
void G_OPENFILES2(rt::KeyedFile& file);

}  // namespace velm
