#include "main/inventory/item_tbl.h"

#include <map>

#include "data/layouts.h"
#include "main/links.h"
#include "pattern/globals.h"
#include "pattern/table_engine.h"
#include "rt/picture.h"
#include "rt/stop_box.h"

namespace velm {
namespace {

constexpr uint8_t kScreenAttr = rt::Attr(rt::kWhite, rt::kBlue);
constexpr uint8_t kHeadingAttr = rt::Attr(rt::kBlack, rt::kCyan);
constexpr uint8_t kTitleAttr = rt::Attr(rt::kWhite, rt::kRed);
constexpr uint8_t kBarAttr = rt::Attr(rt::kBlack, rt::kLightGrey);
constexpr uint8_t kSeparator = 179;
constexpr int kRowWidth = 75;

struct Totals {
  ItemTotals sums;
  bool unread = false;    // the pass over the file stopped on a read error
  bool overflow = false;  // a sum went past what 64 bits hold
  // Which form run still owes its record's numbers to the totals (1 add,
  // 2 change, 3 delete), and the numbers the record had before the form.
  int pending = 0;
  int64_t old_units = 0, old_value = 0;
};
Totals& T() {
  static Totals totals;
  return totals;
}

rt::Picture Parsed(const char* text) {
  rt::Picture p;
  rt::ParsePicture(text, &p, nullptr);
  return p;
}

// The pictures are parsed once: a page paints eighteen rows of them.
std::string Formatted(const char* picture, int64_t scaled, int decimals) {
  static std::map<std::string, rt::Picture, std::less<>> parsed;
  auto it = parsed.find(picture);
  if (it == parsed.end()) it = parsed.emplace(picture, Parsed(picture)).first;
  return rt::FormatNumber(it->second, scaled, decimals);
}

// Columns from the row area's left edge (screen column 3).
void ItemRow(rt::KeyedFile& f, PageEntry* e) {
  using namespace data::vel;
  std::string line(kRowWidth, ' ');
  auto put = [&line](int at, const std::string& text) { line.replace(at, text.size(), text); };
  put(1, rt::Fit(f.GetString(ITEM), 30));
  for (int at : {31, 42, 46, 53, 61}) line[static_cast<size_t>(at)] = static_cast<char>(kSeparator);
  put(33, rt::Fit(f.GetString(ITEM_NO), 8));
  put(44, rt::Fit(f.GetString(TAG), 1));
  put(48, Formatted("####", f.GetNumber(YEAR), 0));
  put(54, Formatted("#,###", f.GetNumber(UNITS), 0));
  put(63, Formatted("###,###.##", f.GetNumber(SELL_PRICE), 2));
  e->lines = {line};
  e->numbers = {f.GetNumber(UNITS), f.GetNumber(TOT_VALUE)};
}

// Adds a record's numbers (or takes them off, negated) with checked
// arithmetic: a sum that would wrap shows as too wide instead.
void Accumulate(int64_t units, int64_t value_cents) {
  int64_t u, v;
  if (__builtin_add_overflow(T().sums.units, units, &u) ||
      __builtin_add_overflow(T().sums.value_cents, value_cents, &v)) {
    T().overflow = true;
    return;
  }
  T().sums = {u, v};
}

void AddPending(const PageEntry& e) {
  if (T().pending == 0) return;
  Accumulate(e.numbers[0], e.numbers[1]);
  T().pending = 0;
}

// Every record in record order, also those the key leaves out. A read error
// is shown, and no totals are shown from the part that was read.
void TotalsPass() {
  T().sums = {};
  T().unread = T().overflow = false;
  rt::KeyedFile& f = data::VELMS;
  f.SetRecordOrder();
  while (f.Next()) Accumulate(f.GetNumber(data::vel::UNITS), f.GetNumber(data::vel::TOT_VALUE));
  if (f.read_failed()) {
    T().unread = true;
    rt::Stop(f.ReadErrorMessage());
  }
}

void BeforeForm(int action) {
  T().pending = action;
  if (action == kAdd) return;
  T().old_units = data::VELMS.GetNumber(data::vel::UNITS);
  T().old_value = data::VELMS.GetNumber(data::vel::TOT_VALUE);
}

// A written add or change adds the record's numbers when its row is painted.
void AfterForm(int action, bool written) {
  if (!written) {
    T().pending = 0;
    return;
  }
  if (action == kAdd) return;
  Accumulate(-T().old_units, -T().old_value);
  if (action == kDelete) T().pending = 0;
}

void ShowTotals() {
  T().pending = 0;  // what the page did not paint is owed no more
  // Unread: blank. Overflow: a value wider than any picture, which shows
  // the picture's overflow mark.
  constexpr int64_t kTooWide = 1'000'000'000'000'000'000;
  auto shown = [](const char* picture, int64_t sum, int decimals) {
    if (T().unread) return std::string(std::string_view(picture).size(), ' ');
    return Formatted(picture, T().overflow ? kTooWide : sum, decimals);
  };
  rt::Show(24, 10, shown("##,###", T().sums.units, 0));
  rt::Show(24, 64, shown("$####,###.##", T().sums.value_cents, 2));
}

void PaintScreen() {
  rt::Show(1, 1, "-   INVENTORY   -", kTitleAttr);
  rt::Show(3, 5, "Find Item :");
  rt::PaintArea(4, 3, 4, 77, kHeadingAttr);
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
  RPT_DEVICE = device;
}

TableDef Describe() {
  TableDef d;
  d.file = &data::VELMS;
  d.key = &data::vel::ITEM_KEY;
  d.window = {.attr = kScreenAttr};
  d.paint = PaintScreen;
  d.top = 5;
  d.left = 3;
  d.page_rows = 18;
  d.row_width = kRowWidth;
  d.bar_attr = kBarAttr;
  d.locator = {.width = 30, .row = 3, .col = 16, .field = &data::vel::ITEM};
  d.idle = IdlePolicy::kKeystat;
  d.status_row = 25;
  d.status_col = 35;
  d.status_item_row = 25;
  d.status_item_col = 35;
  d.date_row = d.time_row = 1;
  d.date_col = 60;
  d.time_col = 71;
  d.keys = {{rt::F(1), Linked(&MainLinks::HLP_TBL)}, {rt::Ctrl('Q'), Query}};
  d.row_from_record = ItemRow;
  d.prepare = TotalsPass;
  d.pass_displays = ShowTotals;
  d.on_focus_painted = AddPending;
  d.before_form = BeforeForm;
  d.after_form = AfterForm;
  d.form = Linked(&MainLinks::UPD_ITM);
  return d;
}

}  // namespace

void ITEM_TBL() {
  static const TableDef def = Describe();
  static TableState state;
  RunTable(def, &state);
}

ItemTotals ItemTableTotals() { return T().sums; }

}  // namespace velm
