/*
 * Turns the field loop's outcomes into one yes or no: the marker fields at both ends take no
 * input, so reaching one tells that the user is leaving or done.
 */
#include "pattern/take_fields.h"

#include "rt/alert.h"

namespace velm {

bool TakeFields(rt::FieldLoop& loop) {
  loop.DisplayAll();
  loop.Start(1);
  for (;;) {
    rt::AlertClear();
    rt::Alert(rt::kCtrlEnter);
    rt::Alert(rt::kCtrlEsc);
    const rt::Outcome o = loop.Wait();
    if (o.kind == rt::Outcome::kAlerted && o.key == rt::kCtrlEsc) return false;
    if (o.kind == rt::Outcome::kReached && o.field == 1) {
      if (o.backward) return false;  // Esc from the first field
      loop.Select(2);
      continue;
    }
    // Ctrl+Enter can come from the middle of the window, so all fields are updated before
    // returning.
    if ((o.kind == rt::Outcome::kAlerted && o.key == rt::kCtrlEnter) ||
        (o.kind == rt::Outcome::kReached && o.field == loop.count())) {
      loop.UpdateAll();
      return true;
    }
  }
}

}  // namespace velm
