#include "shared/sounds.h"

#include "rt/beep.h"

namespace velm {

void BBEEP() {
  rt::Beep(120, 16);
  rt::Beep(0, 6);
  rt::Beep(80, 12);  // below the lowest tone: a silent wait
}

void CLICK() { rt::Beep(300, 5); }

}  // namespace velm
