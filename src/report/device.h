// The report output device of the report program: its own device choice
// DEVICE and viewer call VIEWER.
#pragma once

namespace velm::rpt {

// The device choice window, opened next to the last output; it starts on
// the stored default of control record 3, never on the device in use, and
// leaves record 3 in the control buffer. Enter or Ctrl+Enter puts the
// highlighted name into RPT_DEVICE; Ctrl+V shows the last VIEW output; Esc
// and Ctrl+Esc change nothing. Never writes the control file.
void DEVICE();

// Shows the file VIEW in the viewer command between two loading screens,
// after a pause of a second and a half.
void VIEWER();

}  // namespace velm::rpt
