// COR_UPD: the letter text form, on which the body (the memo of 45 lines),
// the closing, the name signed and the two postscripts of one control
// record are edited. Both programs hold it; they differ only as
// LetterFormProgram says.
#pragma once

#include <cstdint>

#include "rt/display.h"

namespace velm {

// What differs between the two programs' letter text forms.
struct LetterFormProgram {
  rt::Frame frame = rt::Frame::kDouble;  // the outer frame
  // KEYSTAT_ named once a second at (25, 30), and KEY_STATUS shown at
  // (25, 31) before every wait.
  bool key_status = true;
  uint8_t closing_attr = 0;  // closing and signed fields while edited; 0: as shown
  void (*help)() = nullptr;  // F1 outside the editor: the memo help page
};

// The main program's form; the report program's keeps the idle procedure in
// force, has a single frame and edits the closing and signed fields in
// blinking blue on light grey.
LetterFormProgram MainLetterForm();
LetterFormProgram ReportLetterForm();

// Expects the record in the control file's buffer, current, and ACTION 2;
// any other ACTION gets two beeps and nothing else. A save rewrites the
// record at its position and leaves ACTION 0; a cancel leaves it 2 and the
// record on disk as it was (the buffer keeps what was typed: a caller that
// goes on with the record puts back its own copy).
void COR_UPD(const LetterFormProgram& program);

}  // namespace velm
