// Blocks of the memo editor: marking, delete, copy and move.
#include <utility>

#include "memo/memo_core.h"
#include "memo/memo_text.h"

namespace memo {

// Returns false for a key that is no block command, so that Dispatch goes on testing it; a command
// that finds no usable block still counts as handled.
bool MemoCore::DispatchBlock(rt::Key key) {
  switch (key) {
    case rt::Alt('K'):
    case rt::F(2): BLOCK_MARK(cur_line(), col_); break;
    case rt::Alt('D'): BLOCK_DELETE(); break;
    case rt::Alt('Y'):
    case rt::Alt('C'): BLOCK_COPY(); break;
    case rt::Alt('M'): BLOCK_MOVE(); break;
    default: return false;
  }
  return true;
}

bool MemoCore::HasBlock() const { return st_->BLOCK_START_LINE != 0; }

// A block left behind by edits that removed its last lines is no block to
// act on: its marks would name lines that are not there.
bool MemoCore::BlockUsable() const {
  int l1, c1, l2, c2;
  BlockEnds(&l1, &c1, &l2, &c2);
  return HasBlock() && l2 <= Count();
}

// Orders the marks by line, then by column, since the moving mark may stand above the anchor:
// anchor (5,3) with moving mark (2,7) gives 2,7 to 5,3.
void MemoCore::BlockEnds(int* l1, int* c1, int* l2, int* c2) const {
  std::pair<int, int> a{st_->BLOCK_START_LINE, st_->BLOCK_START_COL};
  std::pair<int, int> b{st_->BLOCK_END_LINE, st_->BLOCK_END_COL};
  if (b < a) std::swap(a, b);
  *l1 = a.first;
  *c1 = a.second;
  *l2 = b.first;
  *c2 = b.second;
}

// Both end marks count as inside. While marking is on, AfterKey keeps the moving mark at the
// cursor, so the result is 0 and copy and move do nothing until marking is switched off.
int MemoCore::CursorAgainstBlock() const {
  int l1, c1, l2, c2;
  BlockEnds(&l1, &c1, &l2, &c2);
  std::pair<int, int> p{cur_line(), col_};
  if (p < std::pair<int, int>{l1, c1}) return -1;
  if (p > std::pair<int, int>{l2, c2}) return 1;
  return 0;
}

// The first call puts both marks at the cursor; the next only stops the moving mark and leaves the
// block standing for the commands.
void MemoCore::BLOCK_MARK(int line, int col) {
  if (st_->BLOCK_MARKING) {
    st_->BLOCK_MARKING = 0;
    return;
  }
  st_->BLOCK_MARKING = 1;
  st_->BLOCK_START_LINE = st_->BLOCK_END_LINE = line;
  st_->BLOCK_START_COL = st_->BLOCK_END_COL = static_cast<uint8_t>(col);
}

void MemoCore::BLOCK_UNMARK() {
  st_->BLOCK_MARKING = 0;
  st_->BLOCK_START_LINE = st_->BLOCK_END_LINE = 0;
  st_->BLOCK_START_COL = st_->BLOCK_END_COL = 0;
}

void MemoCore::BLOCK_DELETE() {
  if (!BlockUsable()) return;
  int l1, c1, l2, c2;
  BlockEnds(&l1, &c1, &l2, &c2);
  CUT_BLOCK();
  if (l1 > top_ && l1 <= top_ + WinRows()) {
    row_ = l1 - top_;
    col_ = c1;
  }
  BLOCK_UNMARK();
  REFORMAT(cur_line());
  if (cur_line() > Count()) LAST_PAGE();
}

void MemoCore::BLOCK_COPY() {
  if (!BlockUsable() || CursorAgainstBlock() == 0) return;
  int l1, c1, l2, c2;
  BlockEnds(&l1, &c1, &l2, &c2);
  if (Count() + (l2 - l1) > st_->MAX_LINES) {
    ++refusals_;  // refused whole, as BUFFER_FULL says
    return;
  }
  COPY_HOLD();
  PASTE_HOLD(cur_line(), col_);
  BLOCK_UNMARK();
  REFORMAT(cur_line());
}

// A move keeps the line count; pasting after the block happens before the
// cut so the block's marks still name its lines.
void MemoCore::BLOCK_MOVE() {
  if (!BlockUsable()) return;
  int where = CursorAgainstBlock();
  if (where == 0) return;
  COPY_HOLD();
  // With the cursor before the block the cut comes first: it leaves the cursor's place as it was,
  // while a paste would shift the lines the marks name.
  if (where < 0) {
    CUT_BLOCK();
    PASTE_HOLD(cur_line(), col_);
  } else {
    PASTE_HOLD(cur_line(), col_);
    CUT_BLOCK();
  }
  BLOCK_UNMARK();
}

void MemoCore::COPY_HOLD() {
  int l1, c1, l2, c2;
  BlockEnds(&l1, &c1, &l2, &c2);
  hold_.clear();
  if (l1 == l2) {
    hold_.push_back(RTrim(Head(From(Line(l1), c1), c2 - c1 + 1)));
    return;
  }
  hold_.push_back(From(Line(l1), c1));
  for (int i = l1 + 1; i < l2; ++i) hold_.push_back(Line(i));
  hold_.push_back(RTrim(Head(Line(l2), c2)));
}

void MemoCore::PASTE_HOLD(int line, int col) {
  if (hold_.empty()) return;
  int k = static_cast<int>(hold_.size());
  std::string rest = From(Line(line), col);
  SetLine(line, Head(Line(line), col - 1) + hold_[0]);
  for (int j = 1; j < k - 1; ++j) InsertLine(line + j - 1, hold_[j]);
  if (k == 1) {
    SetLine(line, Line(line) + rest);
  } else {
    InsertLine(line + k - 2, RTrim(hold_[k - 1]) + rest);
  }
}

void MemoCore::CUT_BLOCK() {
  int l1, c1, l2, c2;
  BlockEnds(&l1, &c1, &l2, &c2);
  std::string tail = From(Line(l2), c2 + 1);
  SetLine(l1, Head(Line(l1), c1 - 1) + tail);
  // Line l1 + 1 is taken each time because the later lines move up; l1 itself stays, even when
  // empty, so the table keeps at least one line.
  for (int i = 0; i < l2 - l1 && l1 < Count(); ++i) TakeLine(l1 + 1);
}

}  // namespace memo
