// BACKUP: packs the five data files and archives every file of them into
// VELMS.ZIP in the current folder, with the archiver `zip`.
#pragma once

namespace velm {

// Shows the record counts of the four data files and waits: Esc or
// Ctrl+Esc returns with nothing done, Enter or Ctrl+Enter goes on. Each data
// file is then checked for damage and packed, and the archive is built
// afresh under a temporary name; only when every step succeeded does it
// replace VELMS.ZIP and "Backup Complete" show. Otherwise the step that
// failed is named, an older VELMS.ZIP stays as it was, and nothing is
// reported as backed up. The outcome shows until a key is pressed.
void BACKUP();

}  // namespace velm
