#include "main/contacts/bus_lkup.h"

#include "data/layouts.h"
#include "main/links.h"
#include "pattern/globals.h"
#include "pattern/table_engine.h"
#include "rt/idle.h"
#include "rt/picture.h"

namespace velm {
namespace {

constexpr uint8_t kBoxAttr = rt::Attr(rt::kBlack, rt::kCyan);
constexpr uint8_t kTitleAttr = rt::Attr(rt::kBlue, rt::kCyan);
constexpr uint8_t kBarAttr = rt::Attr(rt::kWhite, rt::kBlack);

void PaintBox() {
  rt::BlankArea(1, 1, 21, 33);
  rt::DrawFrame(1, 1, 21, 33, rt::Frame::kSingle, kBoxAttr);
  rt::Show(3, 2, rt::Center("CONTACT CHOICES", 31), kTitleAttr);
}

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
  TableDef d;
  d.file = &data::CONTACT;
  d.key = &data::con::BY_BUSINESS;
  // Placed by the last output like every window without a position; only its
  // box is drawn.
  d.window = {.rows = 25, .cols = 37, .attr = kBoxAttr, .opaque = false};
  d.paint = PaintBox;
  d.top = 5;
  d.left = 4;
  d.page_rows = 15;
  d.row_width = 26;
  d.bar_attr = kBarAttr;
  d.idle = IdlePolicy::kOff;
  d.variant = TableVariant::kReturn;
  d.keys = {{rt::F(2), ChangeHighlighted}};
  d.row_from_record = LookupRow;
  d.on_return = CopyChoice;
  return d;
}

}  // namespace

void BUS_LKUP() {
  static const TableDef def = Describe();
  static TableState state;
  RunTable(def, &state);
}

}  // namespace velm
