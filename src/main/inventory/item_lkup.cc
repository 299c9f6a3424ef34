#include "main/inventory/item_lkup.h"

#include "data/layouts.h"
#include "pattern/globals.h"
#include "pattern/table_engine.h"
#include "rt/picture.h"

namespace velm {
namespace {

constexpr uint8_t kBoxAttr = rt::Attr(rt::kBlack, rt::kCyan);
constexpr uint8_t kBarAttr = rt::Attr(rt::kWhite, rt::kBlack);

void LookupRow(rt::KeyedFile& f, PageEntry* e) {
  e->lines = {rt::Fit(rt::LeftJustified(f.GetString(data::vel::ITEM)), 20) + " " +
              rt::Fit(f.GetString(data::vel::ITEM_NO), 7)};
}

void PaintBox() {
  rt::BlankArea(1, 1, 20, 36);
  rt::DrawFrame(1, 1, 20, 36, rt::Frame::kSingle, kBoxAttr);
  rt::Show(3, 13, "ITEM CHOICES");
}

void CopyChoice() {
  const std::string item = data::VELMS.GetString(data::vel::ITEM);
  LABEL1_LINE1 = item.substr(0, 28);
  data::VELM_CTL.SetString(data::ctl::ITEM_QUERY, item.substr(0, 25));
}

TableDef Describe() {
  TableDef d;
  d.file = &data::VELMS;
  d.key = &data::vel::ITEM_KEY;
  // Placed by the last output, like every window without a position; only
  // its box is drawn.
  d.window = {.rows = 23, .cols = 57, .attr = kBoxAttr, .opaque = false};
  d.paint = PaintBox;
  d.top = 6;
  d.left = 4;
  d.page_rows = 12;
  d.row_width = 28;
  d.bar_attr = kBarAttr;
  d.locator = {.width = 30, .row = 5, .col = 4, .field = &data::vel::ITEM};
  d.idle = IdlePolicy::kOff;
  d.variant = TableVariant::kReturn;
  d.row_from_record = LookupRow;
  d.on_return = CopyChoice;
  return d;
}

}  // namespace

void ITEM_LKUP() {
  static const TableDef def = Describe();
  static TableState state;
  PASS_TEXT.clear();
  RunTable(def, &state);
}

}  // namespace velm
