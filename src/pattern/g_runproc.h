// Runs a batch file of the current folder with the terminal handed over.
#pragma once

#include <string_view>

namespace velm {

// Opens a blank screen with the cursor on row 25, runs "./" + `command`
// through the command processor with the terminal handed over, then closes
// the screen, which restores what lay under it. A failing or missing batch
// file is reported by the command processor; nothing is returned.
void G_RUNPROC(std::string_view command);

}  // namespace velm
