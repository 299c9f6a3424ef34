/*
 * Plays one audible tone, then two silent waits totalling 18 hundredths.
 */
#include "shared/bbeep.h"

#include "rt/beep.h"

namespace velm {

void BBEEP() {
  rt::Beep(120, 16);
  rt::Beep(0, 6);
  rt::Beep(80, 12);
}

}  // namespace velm
