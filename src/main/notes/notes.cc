/*
 * Defines the notes table and runs it through the table engine, with a preview of the highlighted
 * note's memo below the rows. Describe joins the parts: NoteRow turns a record into a list line,
 * ShowPreview fills the lower pane, and PutNoteLocator turns typed text into a key. The form, the
 * help, the report and the query are reached through the links.
 */
#include "main/notes/notes.h"

#include <limits>

#include "data/layouts.h"
#include "main/links.h"
#include "memo/memo_state.h"
#include "pattern/globals.h"
#include "pattern/table_engine.h"
#include "rt/picture.h"

namespace velm {
namespace {

constexpr uint8_t kScreenAttr = rt::Attr(rt::kWhite, rt::kBlue);
constexpr uint8_t kPreviewAttr = rt::Attr(rt::kBlack, rt::kCyan);
constexpr uint8_t kTitleAttr = rt::Attr(rt::kWhite, rt::kRed);
constexpr uint8_t kBarAttr = rt::Attr(rt::kBlack, rt::kLightGrey);
constexpr char kUpperHalf = '\xDF';
constexpr int kRowWidth = 60;
constexpr int kPreviewRow = 13, kPreviewCol = 5, kPreviewLines = 10;

rt::KeyedFile& N() { return data::NOTES; }

void NoteRow(rt::KeyedFile& f, PageEntry* e) {
  // The header fills positions 0 to 49, two blanks follow, and the date takes 52 to 59, which
  // makes up the 60 of kRowWidth. Each part is fitted to its width first, so the replacements
  // leave the line's length as it is.
  std::string line(kRowWidth, ' ');
  line.replace(0, 50, rt::Fit(f.GetString(data::rem::HEADER), 50));
  line.replace(52, 8, rt::Fit(rt::FormatDate(static_cast<int32_t>(f.GetNumber(data::rem::DATE))), 8));
  e->lines = {line};
}

// Lines 1 to 10 of the highlighted note's memo (READ_HIGHLIGHTED read it),
// in the colours the window has there.
void ShowPreview() {
  const uint8_t attr = rt::AttrAt(kPreviewRow, kPreviewCol);
  const rt::MemoLines memo = N().Memo();
  for (int i = 0; i < kPreviewLines; ++i) {
    // A copy, so that the hard return marks can be blanked for display without changing the memo.
    std::string line(memo.Line(i));
    for (char& c : line)
      if (c == memo::HCR_CHAR) c = ' ';
    // Fitting to the full width lets a short or empty line wipe what the note shown before left
    // there.
    rt::Show(kPreviewRow + i, kPreviewCol, rt::Fit(line, kRowWidth), attr);
  }
  rt::RestoreColours();
}

void PaintScreen() {
  TABLE_ID = "NOTTBL";
  rt::Show(1, 1, "-   NOTES   -", kTitleAttr);
  rt::Show(3, 4, "Find");
  rt::Show(3, 8, ":");
  const std::string rule(62, kUpperHalf);
  rt::Show(12, 5, rule);
  // The pane covers rows 13 to 22 and columns 5 to 66, as wide as the rules above and below it and
  // two columns wider than the preview text.
  rt::PaintArea(kPreviewRow, kPreviewCol, kPreviewRow + kPreviewLines - 1, kPreviewCol + 61,
                kPreviewAttr);
  rt::Show(23, 5, rule);
  rt::Show(24, 5, "Ctrl+Q to Query");
  rt::Show(24, 52, "F7 to Print All");
  rt::Show(25, 5, "\x18\x19");
  rt::Show(25, 9, "to Scroll");
  rt::Show(25, 22, "Enter to Edit");
  rt::Show(25, 39, "Ins to Add");
  rt::Show(25, 53, "Esc to Return");
}

TableDef Describe() {
  TableDef d;
  d.file = &N();
  d.key = &data::rem::BY_HDR;
  d.window = {.rows = 25, .cols = 69, .row = 1, .col = 6, .attr = kScreenAttr};
  d.paint = PaintScreen;
  d.top = 4;
  d.left = 5;
  d.page_rows = 8;
  d.row_width = kRowWidth;
  d.bar_attr = kBarAttr;
  d.locator = {.width = 60, .row = 3, .col = 9, .put = PutNoteLocator};
  d.idle = IdlePolicy::kKeystat;
  d.status_row = 24;
  d.status_col = 31;
  d.status_item_row = 24;
  d.status_item_col = 26;
  d.date_row = d.time_row = 1;
  d.date_col = 50;
  d.time_col = 60;
  d.keys = {{rt::F(1), Linked(&MainLinks::HLP_TBL)},
            {rt::F(7), Linked(&MainLinks::NOTE_RPT)},
            {rt::Ctrl('Q'), Linked(&MainLinks::NOTE_Q)}};
  d.row_from_record = NoteRow;
  d.pass_displays = ShowPreview;
  d.form = Linked(&MainLinks::NOTE_UPD);
  return d;
}

}  // namespace

void PutNoteLocator(rt::KeyedFile& notes, std::string_view typed) {
  notes.SetString(data::rem::HEADER, typed);
  // Typing "TAX" gives the key "TAX" with -2147483648, which sorts before even an undated TAX
  // note, whose date is 0.
  notes.SetNumber(data::rem::DATE, std::numeric_limits<int32_t>::min());
}

void NOTES() {
  static const TableDef def = Describe();
  // Static, so the table's state lasts from one call of NOTES to the next.
  static TableState state;
  RunTable(def, &state);
}

}  // namespace velm
