// MemoCore is the memo editor without a screen: the line table, the cursor,
// the block marks and every editing rule. It takes one key at a time and
// reports what the screen part must do; the window rows it reports are drawn
// from Row().
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "memo/memo_state.h"
#include "rt/keys.h"

namespace memo {

struct KeyResult {
  bool ends = false;       // Esc or an alerted key: the text is ready to Save
  bool help = false;       // F1: show the memo help page
  bool beep = false;       // a key the editor has no use for
  bool memo_full = false;  // no room: show the memo-full message. A key that
                           // adds text was then undone; Esc or an exit key
                           // was refused (the text would not fit the memo)
  int first_row = 0;       // window rows first_row..last_row changed; 0: none
  int last_row = 0;
};

// One window row as shown: WIN_COLS characters, marks mapped when shown, and
// the block highlight's columns (0 when the row has none).
struct RowView {
  std::string text;
  int highlight_from = 0;
  int highlight_to = 0;
  bool operator==(const RowView&) const = default;
};

class MemoCore {
 public:
  using AlertTest = std::function<bool(rt::Key)>;
  using DateText = std::function<std::string()>;

  // `state` holds the window the form set; the core keeps the marks and
  // flags in it. `alerted` tells the form's exit keys; `today` gives F4's text.
  MemoCore(MemoState* state, AlertTest alerted, DateText today);

  // Entry: insert mode, no block, marks hidden, the array's lines loaded
  // (trailing blank elements dropped), cursor at the top.
  void Load(const MemoArray& memo);
  // The same from lines held without trailing spaces (at least one).
  void LoadLines(std::vector<std::string> lines, int max_lines);
  // Writes the lines into the array, blanking the elements left over.
  // REQUIRES: the last key ended the editor (lines then fit the array).
  void Save(const MemoArray& memo) const;

  // One pass of the key loop for one keystroke.
  KeyResult HandleKey(rt::Key key);

  const std::vector<std::string>& lines() const { return lines_; }
  int top_line() const { return top_; }
  int cur_row() const { return row_; }
  int cur_col() const { return col_; }
  int cur_line() const { return top_ + row_; }
  bool insert_mode() const { return insert_; }
  const MemoState* state() const { return st_; }
  RowView Row(int row) const;

  // Puts the cursor at a window position (for tests and callers that
  // restore a place); clamped into the window and the text.
  void PlaceCursor(int top, int row, int col);

 private:
  struct Snapshot {
    std::vector<std::string> lines;
    int top, row, col;
  };

  static bool AddsText(rt::Key key);
  void Dispatch(rt::Key key, KeyResult* r);
  bool DispatchMove(rt::Key key);
  bool DispatchEdit(rt::Key key);
  bool DispatchBlock(rt::Key key);
  void Leave(KeyResult* r);
  void AfterKey();
  void MarkChangedRows(const std::vector<RowView>& before, KeyResult* r) const;
  std::vector<RowView> Rows() const;

  int Count() const { return static_cast<int>(lines_.size()); }
  int Wrap() const { return st_->WRAP_COL; }
  int Cols() const { return st_->WIN_COLS; }
  int WinRows() const { return st_->WIN_ROWS; }
  std::string& Line(int n) { return lines_[n - 1]; }
  const std::string& Line(int n) const { return lines_[n - 1]; }
  void SetLine(int n, const std::string& s);
  void InsertLine(int after, const std::string& s);
  std::string TakeLine(int n);

  // Cursor movement.
  void MOVE_UP();
  void MOVE_DOWN();
  void PAGE_UP();
  void PAGE_DOWN();
  void FIRST_PAGE();
  void LAST_PAGE();

  // Text changes and re-flow.
  bool BUFFER_FULL();
  void INSERT_TEXT(const std::string& text, bool overwrite, rt::Key key);
  int WORD_WRAP(int line, int col);
  void INSERT_HCR();
  void DELETE_CHAR();
  void DELETE_EOL();
  void REFORMAT(int line);
  void SPLIT_LINE(int line, int col);
  void JOIN_LINE(int line);
  bool FitForSave();

  // Blocks.
  bool HasBlock() const;
  bool BlockUsable() const;
  void BlockEnds(int* l1, int* c1, int* l2, int* c2) const;
  int CursorAgainstBlock() const;  // -1 before, 0 inside, 1 after
  void BLOCK_MARK(int line, int col);
  void BLOCK_UNMARK();
  void BLOCK_DELETE();
  void BLOCK_COPY();
  void BLOCK_MOVE();
  void COPY_HOLD();
  void PASTE_HOLD(int line, int col);
  void CUT_BLOCK();

  MemoState* st_;
  AlertTest alerted_;
  DateText today_;
  std::vector<std::string> lines_{std::string()};
  std::vector<std::string> hold_;
  int top_ = 0, row_ = 1, col_ = 1;
  bool insert_ = true;
  int refusals_ = 0;  // BUFFER_FULL refusals during the current key
};

}  // namespace memo
