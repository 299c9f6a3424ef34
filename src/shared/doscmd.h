// DOSCMD: one command typed by the user, run through the command processor
// ($COMSPEC, else /bin/sh -c), with its output shown until a key is pressed.
// Both programs hold it; they differ only in where two lines go.
#pragma once

#include <string_view>

namespace velm {

// Where the program puts the press-any-key line (at column 40) and the
// warning line of row 24.
struct DoscmdLayout {
  int prompt_row;
  int warning_col;
  std::string_view warning_lead;  // blanks shown before the warning text
};
inline constexpr DoscmdLayout kMainDoscmd{24, 3, ""};
inline constexpr DoscmdLayout kReportDoscmd{21, 1, "  "};

// The command window over the caller's screen; the command field starts
// empty (PASS_TEXT is cleared) and holds the command afterwards. Enter on the
// field moves to the pause field, where Enter runs the command and Esc or Up
// goes back; Ctrl+Enter runs it from anywhere; Esc on the field and Ctrl+Esc
// return without running anything. The command runs with the screen kept
// and no input; its output and error messages fill the screen above the
// press-any-key line, and any key gives the caller's screen back.
void DOSCMD(const DoscmdLayout& layout);

}  // namespace velm
