// HLP_MEMO: the help page of the memo editor, which both programs show on
// F1 in a memo and which the forms' help pages lead to.
#pragma once

namespace velm {

void HLP_MEMO();
// The report program's copy of the page: without the lines for Home, End
// and the word moves, "Esc" in yellow, and Up beeping like any other key.
void ReportMemoHelp();

}  // namespace velm
