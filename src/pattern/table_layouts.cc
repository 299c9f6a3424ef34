/*
 * Builds TableDef values member by member and returns them by value; what is not set here keeps
 * TableDef's own default until the caller fills it in. Nothing is drawn or read while a definition
 * is built. Drawing and row text are stored as callbacks that run later with the table, so what
 * they use must still exist then.
 */
#include "pattern/table_layouts.h"

#include <string>

#include "data/layouts.h"
#include "rt/display.h"
#include "rt/picture.h"

namespace velm {
namespace {

constexpr uint8_t kFullScreenAttr = rt::Attr(rt::kWhite, rt::kBlue);
constexpr uint8_t kBoxAttr = rt::Attr(rt::kBlack, rt::kCyan);
constexpr uint8_t kLookupBarAttr = rt::Attr(rt::kWhite, rt::kBlack);
constexpr size_t kLetterPart = 58;  // letter characters on each of the first two lines

// Columns from the bar's left edge (window column 4).
void LetterRow(rt::KeyedFile& f, PageEntry* e) {
  using namespace data::ctl;
  // Offset n is window column 4 + n, so 1, 4 and 14 give columns 5, 8 and 18. The letter text ends
  // at offset 71, leaving one blank of the 73.
  std::string first(kLetterRowWidth, ' '), second(kLetterRowWidth, ' ');
  const rt::MemoLines memo = f.Memo();
  // Reads 116 characters straight through, whatever the memo's line bounds, so its buffer must
  // hold at least that many.
  const std::string text(reinterpret_cast<const char*>(memo.data), 2 * kLetterPart);
  first.replace(1, 1, rt::Fit(f.GetString(CORRES_NO), 1));
  first.replace(4, 8, rt::Fit(f.GetString(CORRES_TITLE), 8));
  first.replace(14, kLetterPart, text.substr(0, kLetterPart));
  second.replace(14, kLetterPart, text.substr(kLetterPart));
  e->lines = {first, second, ""};
}

}  // namespace

TableDef FullScreenTable(rt::KeyedFile* file, const rt::KeyDef* key, const FullScreenLayout& layout) {
  TableDef d;
  d.file = file;
  d.key = key;
  d.window = {.attr = kFullScreenAttr};
  d.top = 5;
  d.left = 3;
  d.page_rows = 18;
  d.row_width = kFullScreenRowWidth;
  d.locator = layout.locator;
  d.idle = IdlePolicy::kKeystat;
  d.status_row = d.status_item_row = 25;
  d.status_col = d.status_item_col = 35;
  d.date_row = d.time_row = 1;
  d.date_col = layout.date_col;
  d.time_col = layout.time_col;
  return d;
}

TableDef LookupTable(rt::KeyedFile* file, const rt::KeyDef* key, const LookupLayout& layout) {
  TableDef d;
  d.file = file;
  d.key = key;
  d.window = {.rows = layout.window_rows, .cols = layout.window_cols, .attr = kBoxAttr, .opaque = false};
  // The layout is captured by value, as the caller's may be gone when this runs; its title is only
  // a view, so the title's characters must outlive the table.
  d.paint = [layout] {
    rt::BlankArea(1, 1, layout.box_rows, layout.box_cols);
    rt::DrawFrame(1, 1, layout.box_rows, layout.box_cols, rt::Frame::kSingle, kBoxAttr);
    // Leaves the frame's sides alone: in a box 40 wide the title takes columns 2 to 39.
    rt::Show(3, 2, rt::Center(layout.title, layout.box_cols - 2),
             layout.title_attr ? layout.title_attr : kBoxAttr);
  };
  d.top = layout.top;
  d.left = 4;
  d.page_rows = layout.page_rows;
  d.row_width = layout.row_width;
  d.bar_attr = kLookupBarAttr;
  d.idle = IdlePolicy::kOff;
  d.variant = TableVariant::kReturn;
  return d;
}

TableDef LetterTable(int top) {
  TableDef d;
  d.file = &data::VELM_CTL;
  d.key = &data::ctl::BY_CORRES_NO;
  d.top = top;
  d.left = 4;
  d.page_rows = 3;
  d.entry_lines = 3;
  d.row_width = kLetterRowWidth;
  d.idle = IdlePolicy::kOff;
  d.row_from_record = LetterRow;
  return d;
}

}  // namespace velm
