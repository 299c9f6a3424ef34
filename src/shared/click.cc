/*
 * Sounds one fixed tone through rt::Beep and keeps no state.
 */
#include "shared/click.h"

#include "rt/beep.h"

namespace velm {

void CLICK() { rt::Beep(300, 5); }

}  // namespace velm
