// CLICK: the short click of the report program's labels and reminders.
#pragma once

namespace velm {

// Tone 300 for 5 hundredths.
void CLICK();

}  // namespace velm
