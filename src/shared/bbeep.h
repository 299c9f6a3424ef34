// BBEEP: the error sound of both programs, one low tone and a short
// silence.
#pragma once

namespace velm {

// Tone 120 for 16 hundredths, a pause of 6, then tone 80 for 12, which
// sounds nothing (tones below 100 only wait).
void BBEEP();

}  // namespace velm
