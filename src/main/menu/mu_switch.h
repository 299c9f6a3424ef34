// The switch to the companion program, which is not part of this system.
#pragma once

namespace velm {

// Writes the marker file VELM.TMP, beeps and runs ./QUORVILE.BAT with the
// terminal handed over; the marker stays in place afterwards.
void MU_SWITCH();

}  // namespace velm
