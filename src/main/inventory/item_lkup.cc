/*
 * Offers the items in a small table and copies the chosen one's name for the caller. The
 * description is built once on first use, while the table's state stays between calls; PASS_TEXT
 * is emptied before each run.
 */
#include "main/inventory/item_lkup.h"

#include "data/layouts.h"
#include "pattern/globals.h"
#include "pattern/table_layouts.h"
#include "rt/picture.h"

namespace velm {
namespace {

void LookupRow(rt::KeyedFile& f, PageEntry* e) {
  // 20 columns, a blank and 7 columns make the 28 that Describe gives as row_width, so these
  // widths change together.
  e->lines = {rt::Fit(rt::LeftJustified(f.GetString(data::vel::ITEM)), 20) + " " +
              rt::Fit(f.GetString(data::vel::ITEM_NO), 7)};
}

void CopyChoice() {
  const std::string item = data::VELMS.GetString(data::vel::ITEM);
  LABEL1_LINE1 = item.substr(0, 28);
  data::VELM_CTL.SetString(data::ctl::ITEM_QUERY, item.substr(0, 25));
}

TableDef Describe() {
  TableDef d = LookupTable(&data::VELMS, &data::vel::ITEM_KEY,
                           {.window_rows = 23, .window_cols = 57, .box_rows = 20, .box_cols = 36,
                            .title = "ITEM CHOICES", .top = 6, .page_rows = 12, .row_width = 28});
  d.locator = {.width = 30, .row = 5, .col = 4, .field = &data::vel::ITEM};
  d.row_from_record = LookupRow;
  d.on_return = CopyChoice;
  return d;
}

}  // namespace

const TableDef& ItemLookupDef() {
  static const TableDef def = Describe();
  return def;
}

void ITEM_LKUP() {
  static TableState state;
  PASS_TEXT.clear();
  RunTable(ItemLookupDef(), &state);
}

}  // namespace velm
