// The inventory query: the form ITEM_Q1F on the query saved in control
// record 1, and the query report VELM_Q1R it runs with F2.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "rt/report_engine.h"

namespace velm {

// The saved query as the report reads it (texts CP437, prices in cents).
struct ItemQuery {
  std::string item_query, item_oper, desc_query, desc_oper;
  int16_t year_from = 0, year_to = 0;
  int64_t price_from = 0, price_to = 0;
};

// The fields of one item that the query tests and prints.
struct QueryItem {
  std::string item, item_no, tag, desc;
  int64_t year = 0;
  int16_t units = 0;
  int64_t sell_price = 0;  // cents
};

// One text test: with a blank query or an operator other than "*", "=",
// ">" or "<" it passes; otherwise both texts, without trailing blanks and
// with a-z taken as A-Z, compare by the operator ("*" contains; ">" and "<"
// include equality).
bool TextPasses(std::string_view query, std::string_view oper, std::string_view value);
// Both text tests and both ranges, ends included.
bool ItemMatches(const ItemQuery& query, const QueryItem& item);

// The query report's sections.
rt::Section QueryTitle(int32_t date, int32_t time);
rt::Section QueryHeader();
rt::Section QueryDetail(const QueryItem& item);
rt::Section QueryTotals(int count, int64_t total_cents);
constexpr int kQueryPageLength = 56;

// The query form on control record 1, always with ACTION 2: the two texts
// with their operators, the price and year ranges and the destination.
// Ctrl+Enter, or completing the destination, saves the query; Ctrl+Esc and
// Esc leave it unsaved in the buffer. F2 runs VELM_Q1R, F3 takes an item's
// name from ITEM_LKUP, F1 shows HLP_QERY. When the record cannot be read it
// beeps twice and returns with ACTION 0. SAVED_DEVICE holds the device in
// force when it opened, also then.
void ITEM_Q1F();
// Its description, built once (a test builds every description).
struct FormDef;
const FormDef& QueryFormDef();

// The query report (F2 in the form): prints the items matching the query in
// the control record buffer (unsaved edits included) on its CTL:DEVICE,
// which it leaves in RPT_DEVICE. Esc or Ctrl+Esc while it prints abandons
// it. After a completed run control record 1 is read again.
void VELM_Q1R();

// The query of the control record buffer, and one item of the VELMS buffer.
ItemQuery QueryOfControlBuffer();
QueryItem ItemOfBuffer();

}  // namespace velm
