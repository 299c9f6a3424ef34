#include "report/con_slct.h"

#include <string>

#include "data/layouts.h"
#include "rt/display.h"
#include "rt/keyboard.h"
#include "rt/picture.h"

namespace velm::rpt {
namespace {

constexpr uint8_t kWindowAttr = rt::Attr(rt::kBlack, rt::kLightGrey);
constexpr int kRowWidth = 48;

// The sold-to name without its leading blanks in 14, two blanks and the
// first 12 characters of the item sold (one row is one sale), then the
// balance and the invoice number.
void ChoiceRow(rt::KeyedFile& f, PageEntry* e) {
  using namespace data::inv;
  const std::string text = rt::Fit(rt::LeftJustified(f.GetString(SOLD_TO)), 14) + "  " +
                           rt::Fit(f.GetString(ITEM), 12);
  e->lines = {" " + text + rt::FormatNumber("###,###.##", f.GetNumber(BALANCE), 2) +
              rt::FormatNumber("########", f.GetNumber(INV_NO), 0)};
}

void Paint() { rt::Show(2, 2, rt::Center("CUSTOMER/CONTACT CHOICES", 52)); }

// An Esc waiting is taken, so that it cancels this table and nothing
// after it.
bool EscTypedAhead() {
  if (rt::PeekKey() != rt::kEsc) return false;
  rt::Key esc;
  rt::ReadKey(&esc, 0);
  return true;
}

TableDef Describe() {
  TableDef d = CustomerChoiceTable(8);
  d.window = {.rows = 21, .cols = 54, .row = 2, .col = 14, .attr = kWindowAttr,
              .frame = rt::Frame::kSingle};
  d.paint = Paint;
  d.top = 6;
  d.left = 4;
  d.page_rows = 13;
  d.row_width = kRowWidth;
  d.row_from_record = ChoiceRow;
  d.leave_before_wait = EscTypedAhead;
  return d;
}

}  // namespace

void CON_SLCT() {
  static const TableDef def = Describe();
  static TableState state;
  RunCustomerChoice(def, &state);
}

}  // namespace velm::rpt
