/*
 * Shows the control records in a framed table and hands edits to the linked COR_UPD1 form. The
 * description is built on the first call and shared by later ones, while the static state keeps
 * whatever RunTable leaves in it.
 */
#include "main/control/ctl_tbl.h"

#include "main/links.h"
#include "pattern/table_layouts.h"
#include "rt/display.h"

namespace velm {
namespace {

using rt::Attr;

constexpr uint8_t kTableAttr = Attr(rt::kWhite, rt::kBlue);
constexpr uint8_t kBarAttr = Attr(rt::kBlack, rt::kLightGrey);

void Paint() {
  rt::Show(3, 3, "CONTROL FILES");
  rt::DrawFrame(5, 3, 15, 77, rt::Frame::kSingle, kTableAttr);
}

TableDef Describe() {
  TableDef d = LetterTable(6);
  d.window = {.rows = 17, .cols = 79, .row = 2, .col = 2, .attr = kTableAttr,
              .frame = rt::Frame::kSingle};
  d.paint = Paint;
  d.bar_attr = kBarAttr;
  d.form = Linked(&MainLinks::COR_UPD1);
  return d;
}

}  // namespace

void CTL_TBL() {
  static const TableDef def = Describe();
  static TableState state;
  RunTable(def, &state);
}

}  // namespace velm
