// The program-stop box: a modal box over everything showing a whole message.
// Enter or Ctrl+Enter closes it; Esc or Ctrl+Esc ends the program.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rt {

// Shows `message` (CP437) and waits, with no idle procedure and no blanker.
// Returns after Enter or Ctrl+Enter with the screen as it was; Esc or
// Ctrl+Esc end the program with kExitStopBox; other keys are ignored.
void Stop(std::string_view message);

// The message broken at blanks into lines of at most `width`; a word longer
// than that is cut.
std::vector<std::string> WrapText(std::string_view text, int width);

}  // namespace rt
