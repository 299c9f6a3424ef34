/*
 * Runs the note form from one definition that names the file, window, fields and hooks; RunForm
 * does the work each time NOTE_UPD is called. Header and date are tied to the NOTES record itself,
 * while the memo field edits the text in MEMO_ENTRY and the memo pane takes its lines from the
 * record.
 */
#include "main/notes/note_upd.h"

#include "data/layouts.h"
#include "main/links.h"
#include "pattern/form_engine.h"
#include "pattern/globals.h"
#include "rt/clock.h"

namespace velm {
namespace {

constexpr uint8_t kFormAttr = rt::Attr(rt::kBlack, rt::kLightGrey);
constexpr uint8_t kMemoAttr = rt::Attr(rt::kBlue, rt::kCyan);
constexpr int kMemoRow = 10, kMemoCol = 12, kMemoRows = 10, kMemoCols = 60;
constexpr int16_t kFormStatusCol = 32;

rt::KeyedFile& N() { return data::NOTES; }

// A note without a date (0 or 1) takes today's, also one cleared in the form.
bool DateDefault() {
  // Negative numbers count as no date too. True comes back only when the record's date was changed
  // here.
  if (N().GetNumber(data::rem::DATE) > 1) return false;
  N().SetNumber(data::rem::DATE, rt::ProgramNow().date);
  return true;
}

std::vector<FormField> Fields() {
  using Mode = rt::EntryAttributes::Mode;
  std::vector<FormField> f = {
      RecordField(&N(), 6, 12, data::rem::HEADER, "", {.left_justified = true}),
      RecordField(&N(), 7, 12, data::rem::DATE, "##/##/##",
                  {.num_lock = true, .mode = Mode::kInsert}),
  };
  f.push_back({.row = kMemoRow,
               .col = 11,
               .picture = "*",
               .bind = [] { return rt::BindText(&MEMO_ENTRY); },
               .memo = true});
  return f;
}

void PaintScreen() {
  static const struct {
    int row, col;
    const char* text;
  } kLabels[] = {{2, 30, "NOTE EDIT FORM"}, {6, 4, "Header"}, {6, 11, ":"}, {7, 4, "Date"},
                 {7, 11, ":"}, {10, 5, " Note "}, {23, 5, "Ctrl_Enter=Save"},
                 {23, 57, "Ctrl_Esc=Cancel"}};
  for (const auto& l : kLabels) rt::Show(l.row, l.col, l.text);
  // The far corner is included, hence the -1: the memo area covers rows 10 to 19 and columns 12 to
  // 71.
  rt::PaintArea(kMemoRow, kMemoCol, kMemoRow + kMemoRows - 1, kMemoCol + kMemoCols - 1, kMemoAttr);
}

FormDef Describe() {
  FormDef d;
  d.file = &N();
  d.file_label = "NOTES";
  d.window = {.rows = 24, .cols = 76, .row = 2, .col = 3, .attr = kFormAttr};
  d.paint = PaintScreen;
  d.message_row = 3;
  d.message_col = 22;
  d.status_item_row = 23;
  d.status_item_col = 30;
  d.fields = Fields();
  d.delete_row = kMemoRow;
  d.delete_col = kMemoCol;
  d.help = Linked(&MainLinks::HLP_FRM);
  // STATUS_COL is a global of the whole program, so it is set by a hook and not stored in the
  // definition, which is built only once.
  d.setup = [] { STATUS_COL = kFormStatusCol; };
  d.refresh = DateDefault;
  d.memo = FormMemo{.lines = [] { return N().Memo(); },
                    .row = kMemoRow, .col = kMemoCol, .rows = kMemoRows, .cols = kMemoCols};
  return d;
}

}  // namespace

void NOTE_UPD() {
  static const FormDef def = Describe();
  RunForm(def);
}

}  // namespace velm
