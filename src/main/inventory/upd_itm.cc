/*
 * Runs the item form on the VELMS record buffer. Describe gathers the fields, screen, keys and
 * hooks into a FormDef, and RunForm drives them. Setup prepares PASS_TEXT for the invoice list on
 * F3, field steps fill in the purchase date and look up the seller's name in CONTACT, and Refresh
 * keeps the total value in line with units and price. Hooks and fields share the one buffer
 * through V().
 */
#include "main/inventory/upd_itm.h"

#include "data/layouts.h"
#include "main/links.h"
#include "pattern/form_engine.h"
#include "pattern/globals.h"
#include "pattern/lookup.h"
#include "rt/clock.h"
#include "rt/picture.h"

namespace velm {
namespace {

constexpr uint8_t kFormAttr = rt::Attr(rt::kBlack, rt::kLightGrey);
constexpr uint8_t kMessageAttr = rt::Attr(rt::kYellow | 16, rt::kCyan);
constexpr uint8_t kMemoAttr = rt::Attr(rt::kBlue, rt::kCyan);
constexpr int kMemoRow = 18, kMemoCol = 15, kMemoRows = 4, kMemoCols = 60;
// The highest value taken as no date: 9999 is replaced by today's date, 10000 stays.
constexpr int32_t kLastNonDate = 9999;

rt::KeyedFile& V() { return data::VELMS; }

// A new item starts with 1 unit; once a description is typed, 0 or
// negative units stay. The total value follows units and price.
bool Refresh() {
  using namespace data::vel;
  bool shown_again = false;
  // With no description, 0 units at a price of 1250 cents become 1 unit and a total of 1250; with
  // one, the units stay 0 and so does the total.
  if (V().GetNumber(UNITS) <= 0 && V().GetString(DESC).empty()) {
    V().SetNumber(UNITS, 1);
    shown_again = true;
  }
  // The form has no field for TOT_VALUE, so it is set here; the inventory table adds it up.
  V().SetNumber(TOT_VALUE, V().GetNumber(UNITS) * V().GetNumber(SELL_PRICE));
  return shown_again;
}

FieldStep DateDefault() {
  if (V().GetNumber(data::vel::DATE_PURCHAS) <= kLastNonDate)
    V().SetNumber(data::vel::DATE_PURCHAS, rt::ProgramNow().date);
  return FieldStep::kNext;
}

FieldStep PurchasedFrom() {
  const std::string name = V().GetString(data::vel::PURCH_FROM);
  // A blank name is allowed and needs no contact.
  if (name.empty()) return FieldStep::kNext;
  return LookupField(
      &data::CONTACT, data::con::BY_BUSINESS,
      [&name] { data::CONTACT.SetString(data::con::BUSINESS, name); }, Linked(&MainLinks::BUS_LKUP),
      [] { V().SetString(data::vel::PURCH_FROM, data::CONTACT.GetString(data::con::BUSINESS)); });
}

FormField Field(int row, int col, const rt::FieldDef& f, std::string picture,
                rt::EntryAttributes attributes = {}) {
  return RecordField(&V(), row, col, f, std::move(picture), attributes);
}

std::vector<FormField> Fields() {
  using namespace data::vel;
  using Mode = rt::EntryAttributes::Mode;
  const rt::EntryAttributes ins{.mode = Mode::kInsert};
  return {
      Field(5, 18, ITEM, "", {.required = true}),
      Field(5, 59, TAG, "", {.capitals = true}),
      Field(6, 18, ITEM_NO, "", {.capitals = true, .mode = Mode::kInsert}),
      Field(6, 58, UNITS, "#,###", ins),
      Field(9, 18, SELL_PRICE, "###,###.##", ins),
      Field(9, 58, BOOK_VAL, "###,###.##", ins),
      Field(10, 18, YEAR, "####", ins),
      Field(11, 18, DESC, ""),
      Field(14, 22, PURCH_PRICE, "###,###.##", ins),
      WithStep(Field(14, 58, DATE_PURCHAS, "##/##/##", ins), DateDefault),
      WithStep(Field(15, 22, PURCH_FROM, ""), PurchasedFrom),
  };
}

void PaintScreen() {
  rt::Show(1, 27, "- INVENTORY  EDIT FORM -  ");
  static const struct {
    int row, col;
    const char* text;
  } kLabels[] = {{5, 6, "Item       :"},  {5, 53, "Tag :[ ]"},        {6, 6, "Item#      :"},
                 {6, 44, "Units Onhand :"}, {9, 6, "Sell Price :"},    {9, 44, "Book Value   :"},
                 {10, 6, "Year       :"},  {11, 6, "Description:"},    {14, 6, "Purchase Price :"},
                 {14, 43, "Date Purchased:"}, {15, 6, "Purchased From :"}, {18, 6, " MEMO   "}};
  for (const auto& l : kLabels) rt::Show(l.row, l.col, l.text);
  // Both corners are inclusive, hence the -1: rows 18 to 21 and columns 15 to 74.
  rt::PaintArea(kMemoRow, kMemoCol, kMemoRow + kMemoRows - 1, kMemoCol + kMemoCols - 1, kMemoAttr);
  rt::Show(25, 2, "Ctrl+Enter=Save F3=Invoices");
  rt::Show(25, 57, "F1=Help Ctrl+Esc=Cncl ");
}

void Setup() {
  // INV_SHOW lists the invoices whose item contains PASS_TEXT: a longer name is searched by its
  // first 20 characters, and a blank one finds nothing.
  PASS_TEXT = rt::Fit(rt::LeftJustified(V().GetString(data::vel::ITEM)), 20);
}

FormDef Describe() {
  FormDef d;
  d.file = &V();
  d.file_label = "VELMS";
  d.window = {.attr = kFormAttr};
  d.paint = PaintScreen;
  d.message_row = 2;
  d.message_col = 24;
  d.message_attr = kMessageAttr;
  d.status_item_row = 25;
  d.status_item_col = 35;
  d.fields = Fields();
  d.delete_row = 18;
  d.delete_col = 15;
  d.keys = {{rt::F(3), Linked(&MainLinks::INV_SHOW)}};
  d.help = Linked(&MainLinks::HLP_FRM);
  d.setup = Setup;
  d.refresh = Refresh;
  // Gets the same four numbers as the painted area, so the memo and its background coincide.
  AddMemo(&d, &V(), kMemoRow, kMemoCol, kMemoRows, kMemoCols);
  return d;
}

}  // namespace

const FormDef& ItemFormDef() {
  static const FormDef def = Describe();
  return def;
}

void UPD_ITM() { RunForm(ItemFormDef()); }

}  // namespace velm
