// HLP_MEMO: the help page of the memo editor, which both programs show on
// F1 in a memo and which the forms' help pages lead to.
#pragma once

namespace velm {

void HLP_MEMO();

}  // namespace velm
