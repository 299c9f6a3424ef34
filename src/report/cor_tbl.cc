#include "report/cor_tbl.h"

#include "pattern/table_layouts.h"
#include "report/links.h"
#include "rt/display.h"

namespace velm::rpt {
namespace {

using rt::Attr;

constexpr uint8_t kTableAttr = Attr(rt::kBlack, rt::kLightGrey);
constexpr int kDrawnRows = 17;  // the rows below keep what the screen showed

void Paint() {
  rt::BlankArea(1, 1, kDrawnRows, 79);
  rt::DrawFrame(1, 1, kDrawnRows, 79, rt::Frame::kSingle, kTableAttr);
  rt::DrawFrame(4, 3, 14, 77, rt::Frame::kSingle, kTableAttr);
  rt::Show(16, 16, "\x18\x19", Attr(rt::kYellow, rt::kLightGrey));
  rt::Show(16, 19, "Select Correspondence to Edit and press Enter",
           Attr(rt::kBlue, rt::kLightGrey));
}

TableDef Describe() {
  TableDef d = LetterTable(5);
  d.window = {.rows = 23, .cols = 79, .row = 3, .col = 2, .attr = kTableAttr, .opaque = false};
  d.paint = Paint;
  d.form = Linked(&ReportLinks::COR_UPD);
  return d;
}

}  // namespace

void COR_TBL() {
  static const TableDef def = Describe();
  static TableState state;
  RunTable(def, &state);
}

}  // namespace velm::rpt
