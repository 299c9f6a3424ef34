/*
 * Describes the item file to the shared tag table, which does the tagging, locating and printing;
 * only the row text and the layout are settled here.
 */
#include "report/item_tag.h"

#include "data/layouts.h"
#include "report/item_rows.h"
#include "report/tag_table.h"
#include "rt/picture.h"

namespace velm::rpt {
namespace {

namespace vel = data::vel;

// Columns from the bar's left edge (window column 4).
void TagRow(rt::KeyedFile& f, PageEntry* e) {
  // Two cells, the tag, two more, a 30-character name and a blank put the year 36 cells in, inside
  // the 41 of row_width.
  e->lines = {" [" + rt::Fit(f.GetString(vel::TAG), 1) + "] " + rt::Fit(f.GetString(vel::ITEM), 30) +
              " " + ItemYear(f.GetNumber(vel::YEAR))};
}

TableDef Describe() {
  return DescribeTagTable({
      .file = &data::VELMS,
      .key = &vel::ITEM_KEY,
      .tag = &vel::TAG,
      .name = &vel::ITEM,
      .title = "  ITEM TAG               ",
      .window_attr = kItemBoxAttr,
      .key_attr = kItemKeyAttr,
      .bar_attr = kItemBarAttr,
      .row_width = 41,
      .locator = {.width = 30, .row = 4, .col = 4, .field = &vel::ITEM},
      .row_from_record = TagRow,
      .paint_more = {},
      .prints = &ReportLinks::ITM_RPT_T,
  });
}

}  // namespace

void ITEM_TAG() {
  static const TableDef def = Describe();
  // Static, so the next call hands RunTable the state the last one left.
  static TableState state;
  RunTable(def, &state);
}

}  // namespace velm::rpt
