// TM_DT: the date and time of the program clock. Setting them moves the
// program's own clock (and that of the programs it starts), never the
// machine's.
#pragma once

namespace velm {

// Shows today's date and time and takes a new date and a new time, both
// blank to begin with (WORK_DATE and WORK_TIME 0). On completing the time
// field, or on Ctrl+Enter, a new date sets the date and a new time other
// than 00:00 the time; a blank field leaves its half unchanged. Esc goes
// back a field and returns from the first; Ctrl+Esc returns with nothing
// set.
void TM_DT();

}  // namespace velm
