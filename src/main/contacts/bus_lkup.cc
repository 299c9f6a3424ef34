#include "main/contacts/bus_lkup.h"

#include "data/layouts.h"
#include "main/links.h"
#include "pattern/globals.h"
#include "pattern/table_layouts.h"
#include "rt/idle.h"
#include "rt/picture.h"

namespace velm {
namespace {

constexpr uint8_t kTitleAttr = rt::Attr(rt::kBlue, rt::kCyan);

void LookupRow(rt::KeyedFile& f, PageEntry* e) { e->lines = {rt::Fit(f.GetString(data::con::BUSINESS), 26)}; }

// F2 changes the highlighted contact. The form must leave what the lookup's
// caller relies on as it was: the text it handed on, the key-status place
// and the lookup's idle procedure (off).
void ChangeHighlighted() {
  if (data::CONTACT.Pointer() == 0) return;  // the row's record is gone
  const std::string pass_text = PASS_TEXT;
  const int16_t status_row = STATUS_ROW, status_col = STATUS_COL;
  ACTION = kChange;
  Links().CON_UPD();
  PASS_TEXT = pass_text;
  STATUS_ROW = status_row;
  STATUS_COL = status_col;
  rt::SetIdleOff();
}

void CopyChoice() { LABEL2_LINE1 = rt::Fit(data::CONTACT.GetString(data::con::BUSINESS), 28); }

TableDef Describe() {
  TableDef d = LookupTable(&data::CONTACT, &data::con::BY_BUSINESS,
                           {.window_rows = 25, .window_cols = 37, .box_rows = 21, .box_cols = 33,
                            .title = "CONTACT CHOICES", .title_attr = kTitleAttr, .top = 5,
                            .page_rows = 15, .row_width = 26});
  d.keys = {{rt::F(2), ChangeHighlighted}};
  d.row_from_record = LookupRow;
  d.on_return = CopyChoice;
  return d;
}

}  // namespace

const TableDef& BusinessLookupDef() {
  static const TableDef def = Describe();
  return def;
}

void BUS_LKUP() {
  static TableState state;
  RunTable(BusinessLookupDef(), &state);
}

}  // namespace velm
