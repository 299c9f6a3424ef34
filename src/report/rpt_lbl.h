// Address labels three across, for every contact or for the tagged ones,
// with the question whether the contact's name goes on them.
#pragma once

namespace velm::rpt {

// Labels of every contact whose tag is neither "H" nor "0", after the
// notice that such contacts are left out and the name question.
void RPT_LBL1();
// Labels of the tagged contacts (tag not blank, "H" or "0"), after the name
// question.
void RPT_LBL_T();
// Both runs: Esc or Ctrl+Esc at the question, or Esc read while a row
// prints, beeps and ends the run before its next row; Ctrl+Esc read while
// printing abandons it. They leave RPT_DEVICE and the CONTACT buffer's
// record as they found them, and the label lines of the last row printed
// in LABEL1_LINE1 to LABEL3_LINE3.

// "PRINT CONTACT NAME ON LABELS [Y/N] :". The answer stays in PRT_NAME_YN
// (only "N" leaves the names off) and is offered again next time; the key
// that ended the question stays the last key read. Enter or Ctrl+Enter
// sets ACTION to 0.
void PRT_NAME();
// The notice "RECORDS TAGGED 'H' WILL NOT BE PRINTED!" with PRT_NAME over
// it; the notice stays for a beep and a pause after the answer, or one
// fewer when the question was left with Esc or Ctrl+Esc.
void HDN_PROMPT();

}  // namespace velm::rpt
