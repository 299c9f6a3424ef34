// The help pages of the report program: the report-menu help with its menu
// of six topic pages, the topic pages, and the memo-editor key page.
#pragma once

namespace velm::rpt {

// Full-screen help on the output device and the (d)/(h) marks, with a
// topic menu: Enter or Ctrl+Enter opens the highlighted topic, and the menu
// shows again when it closes; Esc or Ctrl+Esc returns.
void HLP_RPTMU();

// The topic pages: each closes on Esc, Enter, Ctrl+Enter or Ctrl+Esc; any
// other key beeps and the page stays.
void HLP_TTLRPT();
void HLP_TAGRPT();
void HLP_ITMRPT();
void HLP_COR();
void HLP_INVRPT();
void HLP_LBLRPT();

// The memo editor's key page, as the report program shows it.
void HLP_MEMO();

}  // namespace velm::rpt
