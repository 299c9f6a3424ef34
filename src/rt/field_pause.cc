/*
 * Draws the prompt afresh at the start of each visit, then reads keys until one maps to an ending;
 * a refused key beeps without redrawing anything.
 */
#include "rt/field_pause.h"

#include "rt/beep.h"
#include "rt/display.h"

namespace rt {

void PauseField::Display() {
  if (!prompt_.empty()) Show(row_, col_, prompt_, attr_ ? attr_ : CurrentAttr());
}

Ending PauseField::Run() {
  Display();
  SetCursor(row_, col_);  // the wait shows where it is
  ShowCursor(true);
  for (;;) {
    bool alerted = false;
    const Key key = FieldKey(&alerted);
    if (alerted) return {Ending::kAlerted, key};
    if (key == kEnter) return {Ending::kForward, key};
    if (key == kEsc || key == kUp) return {Ending::kBackward, key};
    Beep();
  }
}

}  // namespace rt
