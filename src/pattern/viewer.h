// The report viewer both programs use when no outside viewer command is set:
// a report file over the whole screen as the printed page reads (rows of
// PrintedPageFile), 25 rows of 80 columns at a time, no row wrapped. Up and
// Down move a row, Left and Right ten columns, PgUp and PgDn a screen,
// Ctrl+PgUp or Home go to the first screen and Ctrl+PgDn or End to the last;
// Esc returns. A key that moves nothing, like any other key, beeps.
#pragma once

#include <string>

namespace velm {

// Shows `path` until Esc, then puts back the screen under it. False with a
// message when the file cannot be opened or read.
bool ViewReport(const std::string& path, std::string* err);

}  // namespace velm
