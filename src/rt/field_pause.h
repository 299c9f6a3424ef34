// A pause field shows a prompt (possibly empty) and waits for one key.
#pragma once

#include <string>

#include "rt/field.h"

namespace rt {

// It waits with the cursor shown at its place. Enter completes it; Esc and Up go back (by the history rule); an alerted
// key ends it; any other key sounds the default beep and it waits again.
class PauseField : public Field {
 public:
  PauseField(int row, int col, std::string prompt, uint8_t attr = 0)
      : row_(row), col_(col), prompt_(std::move(prompt)), attr_(attr) {}
  // Shows the prompt, in `attr` or else the current colour.
  void Display() override;
  Ending Run() override;

 private:
  int row_, col_;
  std::string prompt_;
  uint8_t attr_;
};

}  // namespace rt
