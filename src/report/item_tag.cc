#include "report/item_tag.h"

#include <string>

#include "data/layouts.h"
#include "pattern/globals.h"
#include "pattern/table_engine.h"
#include "report/item_rows.h"
#include "report/links.h"
#include "rt/beep.h"
#include "rt/display.h"
#include "rt/picture.h"

namespace velm::rpt {
namespace {

namespace vel = data::vel;

// Columns from the bar's left edge (window column 4).
void TagRow(rt::KeyedFile& f, PageEntry* e) {
  e->lines = {" [" + rt::Fit(f.GetString(vel::TAG), 1) + "] " + rt::Fit(f.GetString(vel::ITEM), 30) +
              " " + ItemYear(f.GetNumber(vel::YEAR))};
}

void PaintTag() {
  rt::Show(2, 2, "  ITEM TAG               ");
  rt::Show(2, 27, "Enter", kItemKeyAttr);
  rt::Show(2, 32, " to Tag/UnTag  ");
  rt::Show(22, 16, "F7", kItemKeyAttr);
  rt::Show(22, 19, "to print report");
}

void ShowLastChange() {
  rt::Show(5, 4, rt::Fit(PASS_TEXT, 25));
  rt::Show(5, 31, rt::Fit(YN_TAG.find_first_not_of(' ') == std::string::npos ? "UNTAGGED" : "TAGGED", 8));
}

// In the form's place: toggles the tag of the record in the buffer and
// rewrites it with its memo. A rewrite that fails (no current record after
// Ins, a write error) changes nothing shown but the row the rebuild reads.
void ToggleTag() {
  rt::KeyedFile& f = data::VELMS;
  f.SetString(vel::TAG, f.GetString(vel::TAG) == "X" ? "" : "X");
  if (!f.Put()) {
    rt::Beep();
    return;
  }
  PASS_TEXT = f.GetString(vel::ITEM);
  YN_TAG = f.GetString(vel::TAG);
}

TableDef DescribeTag() {
  TableDef d;
  d.file = &data::VELMS;
  d.key = &vel::ITEM_KEY;
  d.window = ItemTableWindow(47);
  d.paint = PaintTag;
  d.top = 7;
  d.left = 4;
  d.page_rows = 14;
  d.row_width = 41;
  d.bar_attr = kItemBarAttr;
  d.locator = {.width = 30, .row = 4, .col = 4, .field = &vel::ITEM};
  d.idle = IdlePolicy::kOff;
  d.keys = {{rt::F(7), Linked(&ReportLinks::ITM_RPT_T)}, {rt::F(1), Linked(&ReportLinks::HLP_TAGRPT)}};
  d.row_from_record = TagRow;
  d.pass_displays = ShowLastChange;
  d.form = ToggleTag;
  d.form_in_place = true;
  return d;
}

}  // namespace

void ITEM_TAG() {
  static const TableDef def = DescribeTag();
  static TableState state;
  PASS_TEXT.clear();
  RunTable(def, &state);
}

}  // namespace velm::rpt
