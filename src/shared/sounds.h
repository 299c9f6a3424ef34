// The two short sounds both programs share.
#pragma once

namespace velm {

// The error sound: one low tone, then a short silence.
void BBEEP();
// A short click.
void CLICK();

}  // namespace velm
