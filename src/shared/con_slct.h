// What both programs' CON_SLCT share: a table of every invoice in
// INV:BY_INVOICE order, in the return variant, that hands the chosen
// invoice and its customer to its caller. The two differ only in their
// window, list, locator, opening beep and early leave, which each sets on
// the description this gives.
#pragma once

#include "pattern/table_engine.h"

namespace velm {

// The common part of the description: INVOICE by INV:BY_INVOICE, the
// return variant, no idle procedure, the 450 Hz beep of
// `beep_hundredths` as it opens, and the choice copied out on return:
// - Enter, Ctrl+Enter (ACTION 2) or Del (ACTION 3) on a row: PASS_TEXT
//   := INV:SOLD_TO as stored (leading blanks kept), PASS_INV_NO := its
//   INV:INV_NO in digits, the INVOICE buffer holds that invoice;
// - Ins, or the empty page (ACTION 1): the next free invoice number (the
//   last one on file plus 1, or 1) in PASS_INV_NO and in the cleared
//   INVOICE buffer's INV:INV_NO, PASS_TEXT blank, no current invoice.
// ACTION is not put back after a choice.
TableDef CustomerChoiceTable(int beep_hundredths);

// Runs a table built on CustomerChoiceTable. Left without a choice (Esc,
// Ctrl+Esc, the early leave, or the last invoice number unreadable, whose
// error it shows), it leaves ACTION, PASS_TEXT and PASS_INV_NO as they were
// and the INVOICE buffer on the invoice highlighted last.
void RunCustomerChoice(const TableDef& def, TableState* state);

// True when the last customer choice was left without a choice.
bool CustomerChoiceCancelled();

}  // namespace velm
