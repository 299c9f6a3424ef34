/*
 * Edits the letter text of one control record on a form: Describe turns the caller's
 * LetterFormProgram into a FormDef, and RunForm drives the form through the callbacks set there.
 * Labels, memo and fields work on the one record in the buffer of VELM_CTL, so the caller must
 * have loaded it first. The memo is not an ordinary field: a one-character entry bound to
 * MEMO_ENTRY stands for it and opens the editor when completed.
 */
#include "shared/cor_upd.h"

#include <string>
#include <vector>

#include "data/layouts.h"
#include "memo/memo_editor.h"
#include "pattern/form_engine.h"
#include "pattern/globals.h"
#include "rt/beep.h"
#include "rt/keyboard.h"
#include "shared/hlp_memo.h"

namespace velm {
namespace {

using rt::Attr;

constexpr uint8_t kFormAttr = Attr(rt::kBlack, rt::kLightGrey);
constexpr uint8_t kFieldAttr = Attr(rt::kBlue, rt::kLightGrey);
constexpr uint8_t kMessageAttr = Attr(rt::kYellow, rt::kLightGrey);
constexpr uint8_t kBlinkingBlue = 0xF1;
// The inner area of the memo. Its frame goes one cell outside, on rows 4 and 19 and columns 6 and
// 77, so a change here must keep clear of the labels that start at row 21.
constexpr int kMemoRow = 5, kMemoCol = 7, kMemoRows = 14, kMemoCols = 70;

rt::KeyedFile& Ctl() { return data::VELM_CTL; }

void Paint() {
  rt::DrawFrame(kMemoRow - 1, kMemoCol - 1, kMemoRow + kMemoRows, kMemoCol + kMemoCols,
                rt::Frame::kSingle, kFormAttr);
  rt::Show(kMemoRow - 1, 8, "CORRESPONDENCE MEMO ");
  rt::PaintArea(kMemoRow, kMemoCol, kMemoRow + kMemoRows - 1, kMemoCol + kMemoCols - 1, kFieldAttr);
  rt::Show(21, 4, "COMPLIMENTARY CLOSING:");
  rt::Show(21, 44, "SIGNED:");
  rt::Show(23, 4, "PS1 :");
  rt::Show(24, 4, "PS2 :");
}

bool Refresh() {
  rt::Show(kMemoRow - 1, 28, rt::Fit(Ctl().GetString(data::ctl::CORRES_NO), 1));
  return false;
}

// Completing the memo field opens the editor; whatever key ends it, the
// form goes on to the closing. A Ctrl+Enter run saves the letter as it
// stands, without opening the editor.
FieldStep EditLetter() {
  if (rt::LastKey() == rt::kCtrlEnter) return FieldStep::kNext;
  const rt::MemoLines lines = Ctl().Memo();
  // The editor is handed a pointer to the memo lines with their count and width, so it needs no
  // copying back afterwards.
  memo::EDIT_MEMO({reinterpret_cast<char*>(lines.data), lines.lines, lines.width});
  return FieldStep::kNext;
}

std::vector<FormField> Fields(const LetterFormProgram& program) {
  using namespace data::ctl;
  auto field = [](int row, int col, const rt::FieldDef& f, uint8_t edit_attr = 0) {
    FormField ff = RecordField(&Ctl(), row, col, f, "", {.edit_attr = edit_attr});
    ff.attr = kFieldAttr;
    return ff;
  };
  const uint8_t closing = program.closing_attr;
  return {{.row = kMemoRow - 1,
           .col = 4,
           .picture = "*",
           .bind = [] { return rt::BindText(&MEMO_ENTRY); },
           .on_complete = EditLetter},
          field(21, 26, CLOSING, closing),
          field(21, 51, SIGNED, closing),
          field(23, 9, PS1),
          field(24, 9, PS2)};
}

FormDef Describe(const LetterFormProgram& program) {
  FormDef d;
  d.file = &Ctl();
  d.file_label = "VELM_CTL";
  d.window = {.attr = kFormAttr, .frame = program.frame};
  d.paint = Paint;
  d.message_row = 2;
  d.message_col = 49;
  d.message_attr = kMessageAttr;
  if (program.key_status) {
    d.status_item_row = 25;
    d.status_item_col = 31;
    // The shared status position is set from the form's setup step, so building a description
    // alone does not change the globals.
    d.setup = [] {
      STATUS_ROW = 25;
      STATUS_COL = 30;
    };
  }
  d.idle = program.key_status ? IdlePolicy::kKeystat : IdlePolicy::kKeep;
  d.fields = Fields(program);
  d.help = program.help;
  d.refresh = Refresh;
  d.memo = FormMemo{.lines = [] { return Ctl().Memo(); },
                    .row = kMemoRow, .col = kMemoCol, .rows = kMemoRows, .cols = kMemoCols};
  return d;
}

}  // namespace

LetterFormProgram MainLetterForm() { return {.help = HLP_MEMO}; }

LetterFormProgram ReportLetterForm() {
  return {.frame = rt::Frame::kSingle, .key_status = false, .closing_attr = kBlinkingBlue,
          .help = ReportMemoHelp};
}

void COR_UPD(const LetterFormProgram& program) {
  if (ACTION != kChange) {
    rt::Beep();
    rt::Beep();
    return;
  }
  const FormDef def = Describe(program);
  RunForm(def);
}

}  // namespace velm
