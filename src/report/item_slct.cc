#include "report/item_slct.h"

#include <string>

#include "data/layouts.h"
#include "pattern/form_engine.h"
#include "pattern/globals.h"
#include "pattern/table_engine.h"
#include "report/item_rows.h"
#include "report/links.h"
#include "rt/display.h"
#include "rt/picture.h"

namespace velm::rpt {
namespace {

namespace vel = data::vel;

// Columns from the bar's left edge (window column 4).
void SelectRow(rt::KeyedFile& f, PageEntry* e) {
  e->lines = {" " + rt::Fit(f.GetString(vel::ITEM), 30) + " " + ItemYear(f.GetNumber(vel::YEAR))};
}

void PaintSelect() {
  rt::Show(2, 2, "  SELECT ITEM   ");
  rt::Show(2, 18, "F2", kItemKeyAttr);
  rt::Show(2, 21, "to enter partial name");
}

// Row 4 shows what PASS_TEXT held before this pass; then it names the
// highlighted item, the one the report is for.
void ShowPreviousName() {
  rt::Show(4, 4, rt::Fit(PASS_TEXT, 30));
  PASS_TEXT = data::VELMS.GetString(vel::ITEM);
}

// In the form's place: the report for the item in the buffer (blank after
// Ins or on the empty page). ACTION stays as the table set it, so the table
// does nothing more.
void ReportOnBuffer() {
  PASS_TEXT = data::VELMS.GetString(vel::ITEM);
  Links().ITEM_RPT1A();
}

TableDef DescribeSelect() {
  TableDef d;
  d.file = &data::VELMS;
  d.key = &vel::ITEM_KEY;
  d.window = ItemTableWindow(43);
  d.paint = PaintSelect;
  d.top = 6;
  d.left = 4;
  d.page_rows = 15;
  d.row_width = 37;
  d.bar_attr = kItemBarAttr;
  d.idle = IdlePolicy::kKeep;
  d.keys = {{rt::F(2), Linked(&ReportLinks::ITEM_SLCT2)}, {rt::F(1), Linked(&ReportLinks::HLP_ITMRPT)}};
  d.row_from_record = SelectRow;
  d.pass_displays = ShowPreviousName;
  d.form = ReportOnBuffer;
  return d;
}

// ---- ITEM_SLCT2

constexpr int kPartialWidth = 19;
constexpr uint8_t kShadowAttr = rt::Attr(rt::kBlack, rt::kBlack);

void PaintPartial() {
  rt::PaintArea(9, 1, 12, 42, kShadowAttr);
  rt::DrawFrame(1, 1, 8, 42, rt::Frame::kSingle, kItemBoxAttr);
  rt::Show(4, 5, "Enter partial item name to query");
  rt::Show(5, 5, "report on :");
}

void OpenPartial() {
  PASS_TEXT.clear();
  PARTIAL_NAME.clear();
}

bool PassPartialName() {
  PASS_TEXT = rt::Capitals(PARTIAL_NAME);
  return false;
}

// Enter or Ctrl+Enter on the name prints and puts the user back on it.
FieldStep PrintPartial() {
  PassPartialName();
  ACTION = kChange;
  Links().ITEM_RPT1A();
  return FieldStep::kStay;
}

FormDef DescribePartial() {
  FormDef d;
  d.file = &data::VELMS;  // read by the report; the form writes nothing
  d.file_label = "VELMS";
  // Inside the select table's window, below its row 4.
  d.window = {.rows = 12, .cols = 42, .row = 8, .col = 21, .attr = kItemBoxAttr};
  d.paint = PaintPartial;
  d.idle = IdlePolicy::kKeep;
  FormField name;
  name.row = 5;
  name.col = 16;
  name.width = kPartialWidth;
  name.bind = [] { return rt::BindText(&PARTIAL_NAME); };
  name.attributes.capitals = true;
  name.on_complete = PrintPartial;
  d.fields = {name};
  d.setup = OpenPartial;
  d.refresh = PassPartialName;
  return d;
}

}  // namespace

void ITEM_SLCT() {
  static const TableDef def = DescribeSelect();
  static TableState state;
  PASS_TEXT.clear();
  RunTable(def, &state);
}

void ITEM_SLCT2() {
  static const FormDef def = DescribePartial();
  // An ACTION left at 3 by another table would put the form on its delete
  // prompt; this form only ever prints.
  ACTION = kChange;
  RunForm(def);
}

}  // namespace velm::rpt
