// NOTE_Q: the notes query. A title typed before the rows picks the notes
// whose header holds it (NoteMatches); their count shows beside it, and the
// rows list them in header order for the note form. F7 prints them through
// NOTE_RPTQ. LABEL1_LINE1 keeps the last title completed.
#pragma once

namespace velm {

void NOTE_Q();

// MATCH_COUNT: the matching notes as the query last counted them.
int NoteMatchCount();

// NOTE_RPTQ: prints the notes that match the title in LABEL1_LINE1, read
// again from the file in key order.
void NOTE_RPTQ();

}  // namespace velm
