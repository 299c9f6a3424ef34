// The form letters: letter LETTER_NO printed to every contact, or to the
// contacts of the customer chosen in the customer choice, each letter on
// pages of its own.
#pragma once

namespace velm::rpt {

// Both runs print, for each contact, the address block, the salutation and
// the letter's body lines as the memo stores them (as the editor wrapped
// them, paragraph marks included) up to its last line that is not blank,
// then the closing, the name signed and the postscripts, under a page
// header of title and WORK_DATE. A letter record that cannot be found
// prints as a blank letter (address and salutation only); one that cannot
// be read ends the run as failed. Ctrl+Esc typed while it prints abandons
// the run at once, Esc after the letter being printed. They leave
// RPT_DEVICE and the CONTACT buffer's record as they found them; nothing is
// written to the contact file.

// Every contact in CON:BY_CONTACT order, letter LETTER_NO read by its
// letter number; RPT_TITLE centred on top; pages of 52 lines and a blank
// footer line.
void COR_RPT2();

// The customer choice (Links().CON_SLCT) first; left without a choice,
// nothing at all is printed (the report device's file keeps the report
// before) and ACTION is as it was. Then the contacts whose business is the chosen name
// (PASS_TEXT without trailing blanks), in CON:BY_BUSINESS order, letter
// LETTER_NO read as control record LETTER_NO, whose own report title heads
// the page; business, street and city line cut to 32 characters, the name
// left out where it is the business; pages of 53 lines, no footer.
void COR_RPT1S();

}  // namespace velm::rpt
