/*
 * Shows a box of invoices by sold-to name and number for choosing a customer. Describe starts from
 * the shared CustomerChoiceTable and then sets its own layout, locator and row, and
 * RunCustomerChoice runs the result with a state kept between calls.
 */
#include "main/invoices/con_slct.h"

#include <string>

#include "data/layouts.h"
#include "rt/display.h"
#include "rt/keyboard.h"
#include "rt/picture.h"

namespace velm {
namespace {

constexpr uint8_t kBoxAttr = rt::Attr(rt::kBlack, rt::kCyan);
constexpr int kRowWidth = 29;

// The sold-to name without its leading blanks in 20, a blank, the number.
void ChoiceRow(rt::KeyedFile& f, PageEntry* e) {
  using namespace data::inv;
  // 20 + 1 + 8 characters make up kRowWidth.
  e->lines = {rt::Fit(rt::LeftJustified(f.GetString(SOLD_TO)), 20) + " " +
              rt::FormatNumber("########", f.GetNumber(INV_NO), 0)};
}

void Paint() {
  rt::BlankArea(1, 1, 22, 40);
  rt::DrawFrame(1, 1, 22, 40, rt::Frame::kSingle, kBoxAttr);
  rt::Show(3, 2, rt::Center("CUSTOMER/CONTACT CHOICES", 38));
  // Rows begin at column 4 and are 29 wide, ending at 32, so this bar at 33 stays clear of them.
  for (int row = 7; row <= 20; ++row) rt::Show(row, 4 + kRowWidth, "\xDB");
  rt::Show(21, 6, std::string(kRowWidth - 1, '\xDF'));
}

// The digits typed are the invoice number to move to.
void LocateNumber(rt::KeyedFile& f, std::string_view typed) {
  // Clearing first keeps values left by the last record read out of the search position.
  f.Clear(rt::ClearMode::kLowest);
  f.SetNumber(data::inv::INV_NO, rt::LeadingNumber(typed));
}

TableDef Describe() {
  TableDef d = CustomerChoiceTable(10);
  d.window = {.rows = 23, .cols = 42, .row = 1, .col = 13, .attr = kBoxAttr, .opaque = false};
  d.paint = Paint;
  d.top = 6;
  d.left = 4;
  d.page_rows = 15;
  d.row_width = kRowWidth;
  d.locator = {.width = 8, .row = 5, .col = 4, .field = &data::inv::INV_NO, .put = LocateNumber};
  d.row_from_record = ChoiceRow;
  d.leave_before_wait = [] { return rt::LastKey() == rt::kEsc; };
  return d;
}

}  // namespace

void CON_SLCT() {
  static const TableDef def = Describe();
  static TableState state;
  RunCustomerChoice(def, &state);
}

}  // namespace velm
