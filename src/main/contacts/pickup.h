// PICKUP is the window shown while the modem dials: it asks the user to pick
// up the phone and press Enter once dialling has begun.
#pragma once

namespace velm {

// Returns on Enter or Ctrl+Enter with ACTION 0, on Esc or Ctrl+Esc with
// ACTION as it was; any other key beeps. Shows PASS_TEXT, CON:TELE_DIAL and
// CTL:PORT from their buffers.
void PICKUP();

}  // namespace velm
