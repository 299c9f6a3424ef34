/*
 * Runs the invoice form on the INVOICE record buffer. Setup clears the run's variables and notes
 * which record is being changed; the steps after the number, item and customer fields check or
 * look up what was typed, and ItemDone keeps the chosen item's data in R(). Refresh calls Derive,
 * which fills missing values from that item and recomputes total, paid amount and balance, then
 * shows the two results that have no entry field. F7 prints from the same buffer through
 * INV_RPT1A.
 */
#include "main/invoices/upd_inv.h"

#include <string>
#include <vector>

#include "data/layouts.h"
#include "main/invoices/inv_rpt1a.h"
#include "main/links.h"
#include "pattern/form_engine.h"
#include "pattern/globals.h"
#include "pattern/lookup.h"
#include "rt/beep.h"
#include "rt/clock.h"
#include "rt/picture.h"

namespace velm {
namespace {

constexpr uint8_t kFormAttr = rt::Attr(rt::kBlack, rt::kLightGrey);
constexpr uint8_t kPanelAttr = rt::Attr(rt::kBlack, rt::kCyan);
constexpr uint8_t kEntryAttr = rt::Attr(rt::kBlue, rt::kCyan);
constexpr uint8_t kMessageAttr = rt::Attr(rt::kYellow | 16, rt::kCyan);
constexpr uint8_t kRuleAttr = rt::Attr(rt::kCyan, rt::kLightGrey);
// DATE_SOLD up to and including this counts as missing and becomes today's date.
constexpr int32_t kLastNonDate = 9999;
// DATE_PAID has its own limit: 998 is replaced by the date sold, 999 stays.
constexpr int32_t kLastNonPaidDate = 998;
// The largest number the eight-digit picture of the field can hold.
constexpr int64_t kHighestNumber = 99999999;

rt::KeyedFile& I() { return data::INVOICE; }

// The item found or chosen in the item field in this run of the form: the
// defaults it gives. Kept apart from the VELMS buffer, which lookups move.
struct ItemRecord {
  // While this is false, Derive takes no defaults from the item.
  bool found = false;
  std::string item_no;
  int64_t year = 0;
  int64_t sell_price = 0;
};

// The form's own variables, set when it opens.
struct Run {
  ItemRecord item;
  int64_t entered_at = 0;  // the invoice being changed; 0 for a new one
};
Run& R() {
  static Run run;
  return run;
}

// The defaults and derived values; run before every wait and again just
// before a Ctrl+Enter run writes, so a written invoice always has total =
// units x price, a paid one its total paid, and balance = total - paid.
void Derive() {
  using namespace data::inv;
  rt::KeyedFile& f = I();
  const ItemRecord& item = R().item;
  // An item default goes only into a field that has no value yet, so what the user typed stays; a
  // year of 10 or less counts as none.
  if (item.found && f.GetString(ITEM_NO).empty()) f.SetString(ITEM_NO, item.item_no);
  if (item.found && f.GetNumber(YEAR) <= 10) f.SetNumber(YEAR, item.year);
  if (f.GetNumber(DATE_SOLD) <= kLastNonDate) f.SetNumber(DATE_SOLD, rt::ProgramNow().date);
  if (f.GetNumber(UNITS_SOLD) <= 0) f.SetNumber(UNITS_SOLD, 1);
  if (item.found && f.GetNumber(SOLD_PRICE) <= 0) f.SetNumber(SOLD_PRICE, item.sell_price);
  // Comes after the units and price defaults it multiplies: 3 units at 1250 cents give 3750, and
  // with 1000 paid the balance below is 2750.
  f.SetNumber(INV_TOTAL, f.GetNumber(UNITS_SOLD) * f.GetNumber(SOLD_PRICE));
  // Overrides a typed amount: with a total of 3750, PAID_AMT becomes 3750 and the balance 0.
  if (f.GetString(STAT) == "PAID") {
    f.SetNumber(PAID_AMT, f.GetNumber(INV_TOTAL));
    f.SetString(PAID_YN, "Y");
  }
  // Runs after DATE_SOLD has had its default, so that a missing date is not copied.
  if (f.GetNumber(DATE_PAID) <= kLastNonPaidDate) f.SetNumber(DATE_PAID, f.GetNumber(DATE_SOLD));
  f.SetNumber(BALANCE, f.GetNumber(INV_TOTAL) - f.GetNumber(PAID_AMT));
}

bool Refresh() {
  Derive();
  rt::Show(13, 65, rt::FormatNumber("###,###.##", I().GetNumber(data::inv::INV_TOTAL), 2), kPanelAttr);
  rt::Show(16, 65, rt::FormatNumber("###,###.##", I().GetNumber(data::inv::BALANCE), 2), kPanelAttr);
  // True each time, as Derive may have changed entry fields already on the screen.
  return true;
}

FieldStep NumberDone() {
  const int64_t number = I().GetNumber(data::inv::INV_NO);
  if (number < 1 || number > kHighestNumber) {
    rt::Beep();
    return FieldStep::kStay;
  }
  // entered_at lets an invoice being changed keep its own number; for a new one it is 0, which
  // exempts no record.
  if (I().KeyTaken(data::inv::BY_INVOICE, R().entered_at)) {
    FORM_MESSAGE = "CREATES DUPLICATE ENTRY";
    rt::Beep();
    return FieldStep::kStay;
  }
  return FieldStep::kNext;
}

FieldStep ItemDone() {
  const std::string typed = I().GetString(data::inv::ITEM);
  const FieldStep step = LookupField(
      &data::VELMS, data::vel::ITEM_KEY, [&typed] { data::VELMS.SetString(data::vel::ITEM, typed); },
      Linked(&MainLinks::ITEM_LKUP),
      [] { I().SetString(data::inv::ITEM, data::VELMS.GetString(data::vel::ITEM)); });
  // Without an item found or chosen, R().item keeps what an earlier lookup in this run gave it.
  if (step != FieldStep::kNext) return step;
  const rt::KeyedFile& v = data::VELMS;  // the item found or chosen
  R().item = {true, v.GetString(data::vel::ITEM_NO), v.GetNumber(data::vel::YEAR),
              v.GetNumber(data::vel::SELL_PRICE)};
  return step;
}

FieldStep SoldToDone() {
  const std::string typed = I().GetString(data::inv::SOLD_TO);
  return LookupField(
      &data::CONTACT, data::con::BY_BUSINESS,
      [&typed] {
        // Empties the buffer so that only the typed name positions the search, not remains of the
        // last contact.
        data::CONTACT.Clear();
        data::CONTACT.SetString(data::con::BUSINESS, typed);
      },
      Linked(&MainLinks::BUS_LKUP),
      [] { I().SetString(data::inv::SOLD_TO, data::CONTACT.GetString(data::con::BUSINESS)); });
}

FormField Field(int row, int col, const rt::FieldDef& f, std::string picture,
                rt::EntryAttributes attributes = {}) {
  FormField field = RecordField(&I(), row, col, f, std::move(picture), attributes);
  field.attr = kEntryAttr;
  return field;
}

FormField StatusField() {
  FormField f = Field(15, 15, data::inv::STAT, "");
  // The columns fit the labels of PaintScreen: PAID fills 23 to 26 and the comma stands at 27.
  // Derive tests for exactly "PAID", so the word must match there.
  f.choices = {{15, 23, "PAID"}, {15, 29, "LATE"}, {15, 35, "PARTL"}, {15, 42, "OPEN"}};
  f.choice_colours = {kPanelAttr, rt::Attr(rt::kWhite, rt::kBlack)};
  return f;
}

std::vector<FormField> Fields() {
  using namespace data::inv;
  using Mode = rt::EntryAttributes::Mode;
  const rt::EntryAttributes ins{.mode = Mode::kInsert};
  const rt::EntryAttributes needed{.required = true, .mode = Mode::kInsert};
  std::vector<FormField> f = {
      Field(5, 18, INV_NO, "########", {.required = true, .mode = Mode::kOverwrite}),
      Field(6, 18, ITEM, "", {.left_justified = true, .mode = Mode::kOverwrite}),
      Field(6, 65, ITEM_NO, "", {.capitals = true, .left_justified = true}),
      Field(11, 18, SOLD_TO, "", {.left_justified = true, .mode = Mode::kOverwrite}),
      Field(11, 65, DATE_SOLD, "##/##/##", needed),
      Field(13, 18, UNITS_SOLD, "####", needed),
      Field(13, 38, SOLD_PRICE, "###,###.##", needed),
      StatusField(),
      Field(16, 15, PAID_AMT, "###,###.##", ins),
      Field(16, 38, DATE_PAID, "##/##/##", {.num_lock = true, .mode = Mode::kInsert}),
      Field(20, 15, COMMENT, "", {.left_justified = true}),
      Field(21, 15, COMMENT2, "", {.left_justified = true, .mode = Mode::kOverwrite}),
  };
  // The indexes follow the list above: 0 is INV_NO, 1 ITEM, 3 SOLD_TO. A field inserted before
  // them moves the steps to the wrong fields unless these change too.
  f[0].on_complete = NumberDone;
  f[1].on_complete = ItemDone;
  f[3].on_complete = SoldToDone;
  return f;
}

void PaintScreen() {
  for (auto [top, bottom] : {std::pair{4, 7}, {9, 16}, {18, 21}}) rt::PaintArea(top, 5, bottom, 77, kPanelAttr);
  for (int row : {8, 17, 22}) rt::Show(row, 5, std::string(73, '\xDF'), kRuleAttr);
  rt::Show(1, 29, "- INVOICE  EDIT FORM -");
  static const struct {
    int row, col;
    const char* text;
  } kLabels[] = {{5, 7, "Invoice#  :"},  {6, 7, "Item      :"}, {6, 58, "Item# :"},
                 {11, 7, "Sold To   :"}, {11, 59, "Date :"},    {13, 7, "Units Sold:"},
                 {13, 30, "Price  :"},   {13, 55, "Inv.Total:"}, {15, 7, "Status :"},
                 {15, 22, "("},          {15, 27, ", "},        {15, 33, ", "},
                 {15, 40, ", "},         {15, 46, ")"},         {16, 7, "Amt PD :"},
                 {16, 30, "Date PD:"},   {16, 56, "Balance :"}, {19, 7, "Comment"},
                 {20, 7, "File   :"},    {21, 7, "Report :"}};
  for (const auto& l : kLabels) rt::Show(l.row, l.col, l.text, kPanelAttr);
  rt::Show(25, 3, "Ctrl+Enter=Save");
  rt::Show(25, 21, "F7=Report");
  rt::Show(25, 58, "F1=Help");
  rt::Show(25, 67, "Ctrl+Esc=Cncl");
}

void Setup() {
  STATUS_COL = 35;
  // The run's variables are static, so without this reset the last run's item would supply
  // defaults here. It comes before entered_at is set, or that value would be lost.
  R() = {};
  R().entered_at = ACTION == kAdd ? 0 : I().Pointer();
}

FormDef Describe() {
  FormDef d;
  d.file = &I();
  d.file_label = "INVOICE";
  d.window = {.attr = kFormAttr};
  d.paint = PaintScreen;
  d.message_row = 2;
  d.message_col = 25;
  d.message_attr = kMessageAttr;
  d.status_item_row = 25;
  d.status_item_col = 35;
  d.idle = IdlePolicy::kKeep;  // the table's key-status line goes on
  d.fields = Fields();
  d.delete_row = 21;
  d.delete_col = 75;
  d.keys = {{rt::F(7), INV_RPT1A}};
  d.help = Linked(&MainLinks::HLP_FRM);
  d.setup = Setup;
  d.refresh = Refresh;
  return d;
}

}  // namespace

void UPD_INV() {
  static const FormDef def = Describe();
  RunForm(def);
}

}  // namespace velm
