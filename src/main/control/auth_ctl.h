// The gate of the control-record maintenance: AUTH_CTL asks for the access
// word in AUTHPASS and, only when the entry was completed and matches the
// word's hash in the settings, offers the menu "CONTROL RECORDS", which
// runs the control table.
#pragma once

namespace velm {

// Help page 1 calls it on Ctrl+F10. AUTH_ENTRY is empty when it returns.
void AUTH_CTL();

// The password window: leaves the word typed in AUTH_ENTRY (capitals,
// left-justified, shown only as mask characters) and sets ACTION 0 when the
// entry was completed with Enter or Ctrl+Enter; Esc and Ctrl+Esc leave
// ACTION as it was.
void AUTHPASS();

}  // namespace velm
