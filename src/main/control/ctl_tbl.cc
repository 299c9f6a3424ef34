#include "main/control/ctl_tbl.h"

#include <string>

#include "data/layouts.h"
#include "main/links.h"
#include "pattern/globals.h"
#include "pattern/table_engine.h"
#include "rt/picture.h"

namespace velm {
namespace {

using rt::Attr;

constexpr uint8_t kTableAttr = Attr(rt::kWhite, rt::kBlue);
constexpr uint8_t kBarAttr = Attr(rt::kBlack, rt::kLightGrey);
constexpr int kRowLeft = 4, kRowWidth = 73;
constexpr size_t kTextPart = 58;  // letter characters on each of the first two lines

// Columns from the bar's left edge (window column 4); the letter as stored,
// its lines running on and its paragraph marks included.
void ControlRow(rt::KeyedFile& f, PageEntry* e) {
  using namespace data::ctl;
  std::string first(kRowWidth, ' '), second(kRowWidth, ' ');
  const rt::MemoLines memo = f.Memo();
  const std::string text(reinterpret_cast<const char*>(memo.data), 2 * kTextPart);
  first.replace(1, 1, rt::Fit(f.GetString(CORRES_NO), 1));
  first.replace(4, 8, rt::Fit(f.GetString(CORRES_TITLE), 8));
  first.replace(14, kTextPart, text.substr(0, kTextPart));
  second.replace(14, kTextPart, text.substr(kTextPart));
  e->lines = {first, second, ""};
}

void Paint() {
  rt::Show(3, 3, "CONTROL FILES");
  rt::DrawFrame(5, 3, 15, 77, rt::Frame::kSingle, kTableAttr);
}

TableDef Describe() {
  TableDef d;
  d.file = &data::VELM_CTL;
  d.key = &data::ctl::BY_CORRES_NO;
  d.window = {.rows = 17, .cols = 79, .row = 2, .col = 2, .attr = kTableAttr,
              .frame = rt::Frame::kSingle};
  d.paint = Paint;
  d.top = 6;
  d.left = kRowLeft;
  d.page_rows = 3;
  d.entry_lines = 3;
  d.row_width = kRowWidth;
  d.bar_attr = kBarAttr;
  d.idle = IdlePolicy::kOff;
  d.row_from_record = ControlRow;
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
