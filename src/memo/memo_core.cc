/*
 * Turns one key at a time into changes of a line table, a cursor and block marks, and reports
 * which window rows then differ. HandleKey saves the text and cursor, lets Dispatch find the
 * command, undoes added text that found no room and settles the cursor. SetLine and InsertLine
 * store lines without trailing spaces, and REFORMAT re-flows a paragraph after an edit. Loading
 * must come before the first key, because it sets the wrap column and the line limit.
 */
#include "memo/memo_core.h"

#include <algorithm>

#include "memo/memo_text.h"

namespace memo {

MemoCore::MemoCore(MemoState* state, AlertTest alerted, DateText today)
    : st_(state), alerted_(std::move(alerted)), today_(std::move(today)) {}

// Searches back for the last element with text and keeps the blank ones before it: with text in
// elements 1 and 4 of 10, four lines are loaded. An all-blank array gives one empty line.
void MemoCore::Load(const MemoArray& memo) {
  int last = 1;
  for (int i = memo.count; i >= 2; --i) {
    if (!RTrim(memo.Element(i)).empty()) {
      last = i;
      break;
    }
  }
  std::vector<std::string> lines;
  for (int i = 1; i <= last; ++i) lines.push_back(RTrim(memo.Element(i)));
  LoadLines(std::move(lines), memo.count);
}

void MemoCore::LoadLines(std::vector<std::string> lines, int max_lines) {
  insert_ = true;
  top_ = 0;
  row_ = 1;
  col_ = 1;
  st_->SHOW_MARKS = 0;
  st_->BLOCK_MARKING = 0;
  st_->BLOCK_START_LINE = st_->BLOCK_END_LINE = 0;
  st_->BLOCK_START_COL = st_->BLOCK_END_COL = 0;
  st_->MAX_LINES = max_lines;
  // The form must have set WIN_COLS by now; 60 columns give a wrap column of 59.
  st_->WRAP_COL = static_cast<uint8_t>(st_->WIN_COLS - 1);
  lines_.clear();
  for (const std::string& s : lines) lines_.push_back(RTrim(s));
  if (lines_.empty()) lines_.emplace_back();
  hold_.clear();
}

void MemoCore::Save(const MemoArray& memo) const {
  for (int i = 1; i <= memo.count; ++i) memo.SetElement(i, i <= Count() ? Line(i) : std::string());
}

KeyResult MemoCore::HandleKey(rt::Key key) {
  KeyResult r;
  std::vector<RowView> before = Rows();
  Snapshot undo{lines_, top_, row_, col_};
  refusals_ = 0;
  Dispatch(key, &r);
  if (!r.ends) {
    // A key that adds text and needs a line the memo has not got is undone
    // whole, so it neither leaves a line too long to keep nor types into the
    // wrong place. A deletion stays done: it only shortens the text.
    if (refusals_ > 0) {
      r.memo_full = true;
      if (AddsText(key)) {
        lines_ = std::move(undo.lines);
        top_ = undo.top;
        row_ = undo.row;
        col_ = undo.col;
      }
    }
    // Runs after the undo, so that a moving block mark follows the restored cursor.
    AfterKey();
  }
  MarkChangedRows(before, &r);
  return r;
}

bool MemoCore::AddsText(rt::Key key) {
  return rt::IsCharacter(key) || key == rt::F(4) || key == rt::kEnter;
}

// The order decides who gets a key: the editor's own commands win over the form's alerted keys,
// and those win over plain characters, so a form can end the editor on a letter. The branch with
// the empty body has done its work in its condition.
void MemoCore::Dispatch(rt::Key key, KeyResult* r) {
  if (key == rt::kEsc) {
    Leave(r);
  } else if (key == rt::F(1)) {
    r->help = true;
  } else if (DispatchMove(key) || DispatchEdit(key) || DispatchBlock(key)) {
  } else if (key == rt::Ctrl('C')) {
    st_->SHOW_MARKS = st_->SHOW_MARKS ? 0 : 1;
  } else if (key == rt::F(4)) {
    INSERT_TEXT(today_(), false, key);
  } else if (alerted_(key)) {
    Leave(r);
  } else if (key >= 32 && key <= 255) {
    INSERT_TEXT(std::string(1, static_cast<char>(key)), !insert_, key);
  } else {
    r->beep = true;
  }
}

bool MemoCore::DispatchMove(rt::Key key) {
  const std::string& s = Line(cur_line());
  switch (key) {
    case rt::kLeft: col_ = std::max(col_ - 1, 1); break;
    case rt::kRight: col_ = std::min(col_ + 1, Cols()); break;
    // Starts one column back, so that a cursor on the first letter of a word goes to the word
    // before: in "one two", column 5 leads to column 1.
    case rt::kCtrlLeft: col_ = WORD_LEFT(s, col_ - 1); break;
    case rt::kCtrlRight: col_ = WORD_RIGHT(s, col_); break;
    case rt::kTab: col_ = std::min(col_ + 8, Cols()); break;
    case rt::kHome: col_ = 1; break;
    case rt::kEnd: col_ = std::min(static_cast<int>(s.size()) + 1, Cols()); break;
    case rt::kUp: MOVE_UP(); break;
    case rt::kDown: MOVE_DOWN(); break;
    case rt::kPgUp: PAGE_UP(); break;
    case rt::kPgDn: PAGE_DOWN(); break;
    case rt::kCtrlPgUp: FIRST_PAGE(); break;
    case rt::kCtrlPgDn: LAST_PAGE(); break;
    default: return false;
  }
  return true;
}

bool MemoCore::DispatchEdit(rt::Key key) {
  switch (key) {
    case rt::kEnter:
      // In overwrite mode Enter changes no text and only goes to the start of the next line.
      if (insert_) INSERT_HCR();
      col_ = 1;
      MOVE_DOWN();
      break;
    case rt::kIns: insert_ = !insert_; break;
    case rt::kDel: DELETE_CHAR(); break;
    case rt::kBackspace:
      if (col_ > 1) {
        --col_;
        DELETE_CHAR();
      }
      break;
    case rt::kCtrlEnd: DELETE_EOL(); break;
    default: return false;
  }
  return true;
}

// Leaving keeps the text: lines too long for an element are split first,
// and when the split text would not fit the memo the editor stays.
void MemoCore::Leave(KeyResult* r) {
  if (FitForSave()) {
    r->ends = true;
  } else {
    r->memo_full = true;
  }
}

// The cursor stays on the line's paragraph mark and inside the window.
void MemoCore::AfterKey() {
  col_ = std::min(FIX_COLUMN(Line(cur_line()), col_), static_cast<int>(Cols()));
  if (st_->BLOCK_MARKING) {
    st_->BLOCK_END_LINE = cur_line();
    st_->BLOCK_END_COL = static_cast<uint8_t>(col_);
  }
}

RowView MemoCore::Row(int row) const {
  int n = top_ + row;
  RowView v;
  v.text = Head(n <= Count() ? Line(n) : std::string(), Cols());
  if (st_->SHOW_MARKS) std::replace(v.text.begin(), v.text.end(), HCR_CHAR, HCR_SHOW);
  if (HasBlock()) {
    int l1, c1, l2, c2;
    BlockEnds(&l1, &c1, &l2, &c2);
    if (n >= l1 && n <= l2) {
      v.highlight_from = n == l1 ? c1 : 1;
      v.highlight_to = n == l2 ? c2 : Cols();
    }
  }
  return v;
}

std::vector<RowView> MemoCore::Rows() const {
  std::vector<RowView> rows;
  for (int r = 1; r <= WinRows(); ++r) rows.push_back(Row(r));
  return rows;
}

// Gives a single range, so unchanged rows between changed ones are included: changes in rows 2 and
// 5 give 2 to 5. Highlight columns are compared too, so growing a block counts as a change.
void MemoCore::MarkChangedRows(const std::vector<RowView>& before, KeyResult* r) const {
  for (int row = 1; row <= WinRows(); ++row) {
    if (Row(row) == before[row - 1]) continue;
    if (r->first_row == 0) r->first_row = row;
    r->last_row = row;
  }
}

void MemoCore::PlaceCursor(int top, int row, int col) {
  // The top is clamped first: at most Count() - 1, it leaves at least one line below it for the
  // row's range.
  top_ = std::clamp(top, 0, Count() - 1);
  row_ = std::clamp(row, 1, std::min<int>(WinRows(), Count() - top_));
  col_ = std::clamp(col, 1, static_cast<int>(Cols()));
  AfterKey();
}

void MemoCore::SetLine(int n, const std::string& s) { Line(n) = RTrim(s); }

void MemoCore::InsertLine(int after, const std::string& s) {
  lines_.insert(lines_.begin() + after, RTrim(s));
}

std::string MemoCore::TakeLine(int n) {
  std::string s = std::move(Line(n));
  lines_.erase(lines_.begin() + (n - 1));
  return s;
}

// --- Cursor movement: the column never changes with the line.

void MemoCore::MOVE_UP() {
  if (cur_line() == 1) return;
  if (row_ > 1) {
    --row_;
  } else {
    --top_;
  }
}

void MemoCore::MOVE_DOWN() {
  if (cur_line() >= Count()) return;
  if (row_ < WinRows()) {
    ++row_;
  } else {
    ++top_;
  }
}

void MemoCore::PAGE_UP() {
  if (top_ > WinRows()) {
    top_ -= WinRows();
  } else {
    FIRST_PAGE();
  }
}

void MemoCore::PAGE_DOWN() {
  if (top_ + WinRows() >= Count()) return;
  top_ += WinRows();
  // The last page may be partly empty: with 25 lines, 10 window rows, top 10 and row 8, the top
  // becomes 20 and the row 5.
  if (cur_line() > Count()) row_ = Count() - top_;
}

void MemoCore::FIRST_PAGE() {
  top_ = 0;
  row_ = 1;
}

void MemoCore::LAST_PAGE() {
  if (Count() > WinRows()) {
    top_ = Count() - WinRows();
    row_ = WinRows();
  } else {
    top_ = 0;
    row_ = Count();
  }
}

// --- Text changes and re-flow.

bool MemoCore::BUFFER_FULL() {
  // A refusal is counted as well as returned, and HandleKey may undo the whole key for it, so ask
  // only when a line is really needed.
  if (Count() < st_->MAX_LINES) return false;
  ++refusals_;
  return true;
}

void MemoCore::INSERT_TEXT(const std::string& text, bool overwrite, rt::Key key) {
  int cur = cur_line();
  std::string s = Line(cur);
  if (overwrite) s = STR_DELETE(s, col_, 1);
  SetLine(cur, STR_INSERT(text, s, col_));
  // A typed space trims to nothing, yet must move the cursor. At the end of a line it is not
  // stored either; Head pads the gap when the next character goes in.
  col_ += std::max(1, static_cast<int>(RTrim(text).size()));
  if (col_ > Wrap()) {
    col_ = key == ' ' ? 1 : WORD_WRAP(cur, col_);
    // A space wraps without a split, so on the last line a new one is needed for MOVE_DOWN to
    // reach.
    if (cur == Count() && !BUFFER_FULL()) lines_.emplace_back();
    MOVE_DOWN();
    REFORMAT(cur_line());
  } else if (static_cast<int>(Line(cur).size()) > Wrap()) {
    REFORMAT(cur);
  }
}

// Carries the word before the cursor to a new line and returns the cursor's column there. With
// wrap column 9, "one two t" and column 10, the cut is at 9, "t" moves down and the result is 2. A
// word that fills the line from column 1 is cut at the wrap column instead.
int MemoCore::WORD_WRAP(int line, int col) {
  col = WORD_LEFT(Line(line), col);
  if (col == 1) col = Wrap();
  int moved = static_cast<int>(From(Line(line), col).size());
  SPLIT_LINE(line, col);
  return moved + 1;
}

void MemoCore::INSERT_HCR() {
  int cur = cur_line();
  SetLine(cur, STR_INSERT(std::string(1, HCR_CHAR), Line(cur), col_));
  SPLIT_LINE(cur, col_ + 1);
  REFORMAT(cur + 1);
}

void MemoCore::DELETE_CHAR() {
  int cur = cur_line();
  if (col_ > static_cast<int>(Line(cur).size())) {
    JOIN_LINE(cur);
  } else {
    SetLine(cur, STR_DELETE(Line(cur), col_, 1));
  }
  REFORMAT(cur);
}

void MemoCore::DELETE_EOL() {
  int cur = cur_line();
  std::string kept = Head(Line(cur), col_ - 1);
  // The paragraph mark outlives the cut; without it REFORMAT would draw the next paragraph into
  // this one.
  if (HasMark(Line(cur))) kept = RTrim(kept) + HCR_CHAR;
  SetLine(cur, kept);
  REFORMAT(cur);
}

// Visits lines from `line` on: a line that fits takes up the next one unless
// it ends its paragraph; a line that does not fit is split.
void MemoCore::REFORMAT(int line) {
  for (int i = line; i <= Count(); ++i) {
    if (static_cast<int>(Line(i).size()) <= Wrap()) {
      if (HasMark(Line(i)) || i == Count()) break;
      std::string next = TakeLine(i + 1);
      // With wrap column 10, "one" takes up "two three" and the 13 characters are split again into
      // "one two" and "three". Taking the line out first frees the room that split needs.
      SetLine(i, Line(i).empty() ? next : Line(i) + " " + next);
    }
    if (static_cast<int>(Line(i).size()) > Wrap()) SPLIT_LINE(i, SplitColumn(Line(i), Wrap()));
  }
}

void MemoCore::SPLIT_LINE(int line, int col) {
  if (BUFFER_FULL()) return;
  std::string head, rest;
  SplitText(Line(line), col, &head, &rest);
  SetLine(line, head);
  InsertLine(line, rest);
}

void MemoCore::JOIN_LINE(int line) {
  if (line >= Count()) return;
  std::string next = TakeLine(line + 1);
  SetLine(line, Line(line) + " " + next);
}

bool MemoCore::FitForSave() {
  std::vector<std::string> out;
  for (std::string s : lines_) {
    // Measured against the full width but cut by the wrap column: with 60 columns a 60-character
    // line stays whole. The result replaces lines_ only once its count fits, so a refusal leaves
    // the text as it was.
    while (static_cast<int>(s.size()) > Cols()) {
      std::string head;
      SplitText(s, SplitColumn(s, Wrap()), &head, &s);
      out.push_back(head);
    }
    out.push_back(s);
  }
  if (static_cast<int>(out.size()) > st_->MAX_LINES) return false;
  lines_ = std::move(out);
  return true;
}

}  // namespace memo
