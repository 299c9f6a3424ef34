#include "main/invoices/invoice.h"

#include <string>

#include "data/layouts.h"
#include "main/links.h"
#include "pattern/file_totals.h"
#include "pattern/globals.h"
#include "pattern/owed_totals.h"
#include "pattern/table_engine.h"
#include "rt/picture.h"

namespace velm {
namespace {

constexpr uint8_t kScreenAttr = rt::Attr(rt::kWhite, rt::kBlue);
constexpr uint8_t kRowsAttr = rt::Attr(rt::kBlack, rt::kLightGrey);
constexpr uint8_t kHeadingAttr = rt::Attr(rt::kBlack, rt::kCyan);
constexpr uint8_t kTitleAttr = rt::Attr(rt::kWhite, rt::kRed);
constexpr uint8_t kTotalAttr = rt::Attr(rt::kLightCyan, rt::kBlue);
constexpr uint8_t kBarAttr = rt::Attr(rt::kWhite, rt::kBlack);
constexpr char kSeparator = '\xB3';
constexpr int kRowWidth = 74;

// TOTAL_OPEN in cents, kept from the balances themselves (never from their
// formatted text, which has no sign and no room past 9,999,999.99).
FileTotals& TotalOpen() {
  static FileTotals open;
  return open;
}

// The balance a form run still owes TOTAL_OPEN (PENDING_ADD, OLD_BALANCE).
OwedTotals& Owed() {
  static OwedTotals owed([](const OwedTotals::Numbers& n) { TotalOpen().Add({n[0]}); });
  return owed;
}

// Columns from the row area's left edge (screen column 4).
void InvoiceRow(rt::KeyedFile& f, PageEntry* e) {
  using namespace data::inv;
  std::string line(kRowWidth, ' ');
  auto put = [&line](size_t at, const std::string& text) { line.replace(at, text.size(), text); };
  put(0, rt::FormatNumber("########", f.GetNumber(INV_NO), 0));
  for (size_t at : {9, 27, 44, 53, 63}) line[at] = kSeparator;
  put(10, rt::Fit(f.GetString(SOLD_TO), 17));
  put(28, rt::Fit(rt::LeftJustified(f.GetString(ITEM)), 15));
  put(45, rt::FormatDate(static_cast<int32_t>(f.GetNumber(DATE_SOLD))));
  put(54, rt::FormatNumber("##,###.##", f.GetNumber(INV_TOTAL), 2));
  put(64, rt::FormatNumber("##,###.##", f.GetNumber(BALANCE), 2));
  e->lines = {line};
  e->numbers = {f.GetNumber(BALANCE), 0};
}

// Every invoice.
void TotalsPass() { TotalOpen().Pass(data::INVOICE, {&data::inv::BALANCE}); }

// A new invoice is numbered one above the highest on file; the file is left
// without a current record, as a form asked to add expects.
void ProposeNumber() {
  rt::KeyedFile& f = data::INVOICE;
  f.Clear(rt::ClearMode::kHighest);
  f.SetEnd(data::inv::BY_INVOICE);
  const int64_t next = f.Previous() ? f.GetNumber(data::inv::INV_NO) + 1 : 1;
  f.Clear();
  f.Get(0);
  f.SetNumber(data::inv::INV_NO, next);
}

void BeforeForm(int action) {
  Owed().BeforeForm(action, {data::INVOICE.GetNumber(data::inv::BALANCE), 0});
  if (action == kAdd) ProposeNumber();
}

void ShowTotal() {
  Owed().Settle();
  rt::Show(23, 65, TotalOpen().Shown(0, rt::FixedPicture("$####,###.##"), 2), kTotalAttr);
}

void PaintScreen() {
  rt::Show(1, 1, "-    INVOICES    -", kTitleAttr);
  rt::Show(3, 5, "Find Invoice :");
  rt::PaintArea(4, 4, 4, 77, kHeadingAttr);
  for (auto [col, text] : {std::pair{5, "Invoice"}, {15, "Customer"}, {34, "Item"}, {51, "Date"},
                           {58, "Inv.Total"}, {70, "Balance"}, {13, "\xB3"}, {31, "\xB3"},
                           {48, "\xB3"}, {57, "\xB3"}, {67, "\xB3"}})
    rt::Show(4, col, text, kHeadingAttr);
  rt::PaintArea(5, 4, 21, 77, kRowsAttr);
  rt::Show(23, 54, "Total Open", kTotalAttr);
  rt::Show(25, 3, "Enter=Edit  Ins=Add  \x18\x19=Scroll");
  rt::Show(25, 59, "Del=Delete");
  rt::Show(25, 71, "Esc=Exit");
}

// The locator text read as an invoice number: its leading digits after
// leading blanks, 0 when it does not begin with a digit.
void PutNumber(rt::KeyedFile& f, std::string_view typed) {
  f.SetNumber(data::inv::INV_NO, rt::LeadingNumber(typed));
}

TableDef Describe() {
  TableDef d;
  d.file = &data::INVOICE;
  d.key = &data::inv::BY_INVOICE;
  d.window = {.attr = kScreenAttr};
  d.paint = PaintScreen;
  d.top = 5;
  d.left = 4;
  d.page_rows = 17;
  d.row_width = kRowWidth;
  d.bar_attr = kBarAttr;
  d.locator = {.width = 8, .row = 3, .col = 19, .put = PutNumber};
  d.idle = IdlePolicy::kKeystat;
  d.status_row = 25;
  d.status_col = 36;
  d.status_item_row = 25;
  d.status_item_col = 36;
  d.date_row = d.time_row = 1;
  d.date_col = 60;
  d.time_col = 71;
  d.keys = {{rt::F(1), Linked(&MainLinks::HLP_TBL)}};
  d.row_from_record = InvoiceRow;
  d.prepare = TotalsPass;
  d.pass_displays = ShowTotal;
  d.on_focus_painted = [](const PageEntry& e) { Owed().Painted(e.numbers); };
  d.before_form = BeforeForm;
  d.after_form = [](int action, bool written) { Owed().AfterForm(action, written); };
  d.form = Linked(&MainLinks::UPD_INV);
  return d;
}

}  // namespace

void INVOICE() {
  static const TableDef def = Describe();
  static TableState state;
  RunTable(def, &state);
}

int64_t InvoiceTotalOpen() { return TotalOpen().sums.empty() ? 0 : TotalOpen().sums[0]; }

}  // namespace velm
