// BBEEP: the error sound both programs give: one low tone, then a short
// silence.
#pragma once

namespace velm {

void BBEEP();

}  // namespace velm
