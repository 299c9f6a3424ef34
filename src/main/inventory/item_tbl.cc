/*
 * Runs the inventory table screen and keeps its two running totals, units and value. RunTable
 * works from the TableDef that Describe fills: TotalsPass sums the VELMS file into Sums, ItemRow
 * turns a record into a screen line plus its two numbers, and ShowTotals prints the sums. Around a
 * form run, BeforeForm, the focus painting and the after-form hook feed Owed, whose callback adds
 * what it settles to Sums. Both are function statics, so they outlive a single ITEM_TBL call.
 */
#include "main/inventory/item_tbl.h"

#include "data/layouts.h"
#include "main/links.h"
#include "pattern/file_totals.h"
#include "pattern/globals.h"
#include "pattern/owed_totals.h"
#include "pattern/table_layouts.h"
#include "rt/picture.h"

namespace velm {
namespace {

constexpr uint8_t kHeadingAttr = rt::Attr(rt::kBlack, rt::kCyan);
constexpr uint8_t kTitleAttr = rt::Attr(rt::kWhite, rt::kRed);
constexpr uint8_t kBarAttr = rt::Attr(rt::kBlack, rt::kLightGrey);
constexpr uint8_t kSeparator = 179;

// The units and value (in cents) over every record.
FileTotals& Sums() {
  static FileTotals sums;
  return sums;
}

const rt::Picture& kYear = rt::FixedPicture("####");
const rt::Picture& kUnits = rt::FixedPicture("#,###");
const rt::Picture& kPrice = rt::FixedPicture("###,###.##");
const rt::Picture& kTotalUnits = rt::FixedPicture("##,###");
const rt::Picture& kTotalValue = rt::FixedPicture("$####,###.##");

// Columns from the row area's left edge (screen column 3).
void ItemRow(rt::KeyedFile& f, PageEntry* e) {
  using namespace data::vel;
  std::string line(kFullScreenRowWidth, ' ');
  // Texts overwrite blanks in place, so the line keeps its length only while a text ends inside
  // the row; one running past the end would lengthen it.
  auto put = [&line](int at, const std::string& text) { line.replace(at, text.size(), text); };
  put(1, rt::Fit(f.GetString(ITEM), 29));  // column 33 stays blank
  for (int at : {31, 42, 46, 53, 61}) line[static_cast<size_t>(at)] = static_cast<char>(kSeparator);
  put(33, rt::Fit(f.GetString(ITEM_NO), 8));
  put(44, rt::Fit(f.GetString(TAG), 1));
  put(48, rt::FormatNumber(kYear, f.GetNumber(YEAR), 0));
  put(54, rt::FormatNumber(kUnits, f.GetNumber(UNITS), 0));
  put(63, rt::FormatNumber(kPrice, f.GetNumber(SELL_PRICE), 2));
  e->lines = {line};
  // Units first, value second: TotalsPass, BeforeForm, the Owed callback and ShowTotals count on
  // the same order. TOT_VALUE is carried although the line does not show it.
  e->numbers = {f.GetNumber(UNITS), f.GetNumber(TOT_VALUE)};
}

// The units and total value a form run still owes.
OwedTotals& Owed() {
  static OwedTotals owed([](const OwedTotals::Numbers& n) { Sums().Add({n[0], n[1]}); });
  return owed;
}

// Every record, also those the key leaves out.
void TotalsPass() { Sums().Pass(data::VELMS, {&data::vel::UNITS, &data::vel::TOT_VALUE}); }

void BeforeForm(int action) {
  const rt::KeyedFile& f = data::VELMS;
  Owed().BeforeForm(action, {f.GetNumber(data::vel::UNITS), f.GetNumber(data::vel::TOT_VALUE)});
}

void ShowTotals() {
  // Settled first, so that the sums shown below include what a form run still owed.
  Owed().Settle();
  rt::Show(24, 10, Sums().Shown(0, kTotalUnits, 0));
  rt::Show(24, 64, Sums().Shown(1, kTotalValue, 2));
}

void PaintScreen() {
  rt::Show(1, 1, "-   INVENTORY   -", kTitleAttr);
  rt::Show(3, 5, "Find Item :");
  rt::PaintArea(4, 3, 4, 77, kHeadingAttr);
  // Row offset 33 is screen column 36, so "Item #" stands over its data; moving a column in
  // ItemRow means moving its heading here.
  for (auto [col, text] : {std::pair{4, "Item"}, {36, "Item #"}, {46, "Tag"}, {51, "Year"},
                           {58, "Units"}, {66, "Sell Price"}})
    rt::Show(4, col, text, kHeadingAttr);
  rt::Show(24, 5, "Units");
  rt::Show(24, 48, "Inventory Value");
  rt::Show(25, 2, "Enter=Edit Ins=Add \x18\x19=Scroll");
  rt::Show(25, 57, "Ctrl_Q=Query Esc=Exit");
}

void Query() {
  // The device in force before the query, kept here: the query form may
  // return before it saved one.
  const std::string device = RPT_DEVICE;
  Links().ITEM_Q1F();
  // Puts the device back whatever the query form, or the report run from it, left in RPT_DEVICE.
  RPT_DEVICE = device;
}

TableDef Describe() {
  TableDef d = FullScreenTable(
      &data::VELMS, &data::vel::ITEM_KEY,
      {.locator = {.width = 30, .row = 3, .col = 16, .field = &data::vel::ITEM}, .date_col = 60, .time_col = 71});
  d.paint = PaintScreen;
  d.bar_attr = kBarAttr;
  d.keys = {{rt::F(1), Linked(&MainLinks::HLP_TBL)}, {rt::Ctrl('Q'), Query}};
  d.row_from_record = ItemRow;
  d.prepare = TotalsPass;
  d.pass_displays = ShowTotals;
  d.on_focus_painted = [](const PageEntry& e) { Owed().Painted(e.numbers); };
  d.before_form = BeforeForm;
  d.after_form = [](int action, bool written) { Owed().AfterForm(action, written); };
  d.form = Linked(&MainLinks::UPD_ITM);
  return d;
}

}  // namespace

const TableDef& ItemTableDef() {
  static const TableDef def = Describe();
  return def;
}

void ITEM_TBL() {
  static TableState state;
  RunTable(ItemTableDef(), &state);
}

ItemTotals ItemTableTotals() {
  // Unless exactly two sums are held, as after TotalsPass, the result is zero units and zero
  // cents.
  const std::vector<int64_t>& s = Sums().sums;
  return s.size() == 2 ? ItemTotals{s[0], s[1]} : ItemTotals{};
}

}  // namespace velm
