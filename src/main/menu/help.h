// The help pages of the main program: read-only pages that close on Esc,
// Enter, Ctrl+Enter or Ctrl+Esc, open their next page on F1 (nested, so
// closing it shows this one again) and beep on any other key.
#pragma once

namespace velm {

// The general help, pages 1 to 5, chained by F1. Page 1 also opens the
// control-record maintenance on Ctrl+F10 (AUTH_CTL, through the links).
void HLP_MAIN();
void HLP_2();
void HLP_3();
void HLP_4();
void HLP_5();

void HLP_FRM();   // edit forms; F1 leads to HLP_MEMO
void HLP_TBL();   // data tables
void HLP_QERY();  // the inventory query form
void HLP_1();     // the key page, opened by no procedure

}  // namespace velm
