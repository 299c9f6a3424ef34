#include "memo/memo_editor.h"

#include "memo/memo_core.h"
#include "rt/beep.h"
#include "rt/clock.h"
#include "rt/display.h"
#include "rt/idle.h"
#include "rt/keyboard.h"
#include "rt/picture.h"

namespace memo {
namespace {

constexpr uint8_t kHighlight = rt::Attr(rt::kWhite, rt::kBrown);
constexpr uint8_t kFullAttr = 0x4F;  // bright white on red

// SHOW_PAGE: window rows first to last, drawn in the open screen's
// coordinates (the form's window when it has one).
void SHOW_PAGE(const MemoCore& core, int first, int last, bool highlight = true) {
  const MemoState& st = *core.state();
  uint8_t attr = rt::Attr(st.TEXT_FG, st.TEXT_BG);
  for (int r = first; r <= last; ++r) {
    RowView v = core.Row(r);
    rt::Show(st.WIN_ROW + r, st.WIN_COL + 1, v.text, attr);
    if (highlight && v.highlight_from > 0)
      rt::PaintArea(st.WIN_ROW + r, st.WIN_COL + v.highlight_from, st.WIN_ROW + r,
                    st.WIN_COL + v.highlight_to, kHighlight);
  }
}

// The cursor's shape shows the mode: a half block (here a block) in insert,
// an underline in overwrite.
void CURSOR_SIZE(bool insert) {
  rt::SetCursorShape(insert ? rt::CursorShape::kBlock : rt::CursorShape::kLine);
}

void BUFFER_FULL(MemoHost* host) {
  rt::WindowSpec spec;
  spec.rows = 5;
  spec.cols = 33;
  spec.row = 12;
  spec.col = 28;
  spec.attr = kFullAttr;
  spec.frame = rt::Frame::kDouble;
  rt::Window w(spec);
  rt::Show(3, 4, "No more room in memo field!", kFullAttr);
  host->Beep();
  host->WaitKey();
}

}  // namespace

bool ALERTED(std::span<const rt::AlertSlot> slots, rt::Key key) {
  for (const rt::AlertSlot& s : slots) {
    // A free slot alerts nothing, not even key code 0.
    if (s.free()) continue;
    if (s.low <= key && key <= s.high) return true;
  }
  return false;
}

void EDIT_MEMO(const MemoArray& memo, MemoHost* host) {
  MemoState& st = MEMO_STATE;
  MemoCore core(
      &st, [host](rt::Key k) { return ALERTED(host->Alerts(), k); },
      [] { return rt::FormatDate(rt::ProgramNow().date); });
  core.Load(memo);
  SHOW_PAGE(core, 1, st.WIN_ROWS);
  for (;;) {
    rt::SetCursor(st.WIN_ROW + core.cur_row(), st.WIN_COL + core.cur_col());
    rt::ShowCursor(true);
    CURSOR_SIZE(core.insert_mode());
    rt::Key key = host->WaitKey();
    KeyResult r = core.HandleKey(key);
    if (r.first_row > 0) SHOW_PAGE(core, r.first_row, r.last_row);
    if (r.beep) host->Beep();
    if (r.help) host->HLP_MEMO();
    if (r.memo_full) BUFFER_FULL(host);
    if (r.ends) {
      rt::SetLastKey(key);
      break;
    }
  }
  // The form reads the memo's colours from the window's first cell: leave
  // no block highlight there.
  SHOW_PAGE(core, 1, st.WIN_ROWS, false);
  core.Save(memo);
  rt::ShowCursor(false);
}

namespace {

void (*g_memo_help)() = nullptr;

class ProgramMemoHost final : public MemoHost {
 public:
  rt::Key WaitKey() override { return rt::WaitKey(); }
  std::span<const rt::AlertSlot> Alerts() override { return rt::AlertSlots(); }
  void HLP_MEMO() override {
    if (g_memo_help) g_memo_help();
  }
  void Beep() override { rt::Beep(); }
};

}  // namespace

void SetMemoHelp(void (*help)()) { g_memo_help = help; }

void EDIT_MEMO(const MemoArray& memo) {
  ProgramMemoHost host;
  EDIT_MEMO(memo, &host);
}

}  // namespace memo
