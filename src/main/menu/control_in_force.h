// The control record in force (position CTL_REC_NO), which the main menu
// and help page 1 show.
#pragma once

#include <string>

namespace velm {

// Reads the control record in force into the control file's buffer; false
// when it cannot be read (the buffer then as it was).
bool ReadControlInForce();
// Its title and month as they stand in the buffer, trailing blanks dropped.
std::string ControlTitle();
std::string ControlMonth();

}  // namespace velm
