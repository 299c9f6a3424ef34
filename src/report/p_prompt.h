// The printer reminder of the report menu.
#pragma once

namespace velm::rpt {

// Once per run (ONCE_FLAG "R" afterwards): clicks, shows the reminder that
// the printer must be online and F7 changes the device, beeps twice a second
// apart and closes it again. Reads no key, so keys typed meanwhile wait.
void P_PROMPT();

}  // namespace velm::rpt
