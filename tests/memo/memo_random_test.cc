// Long random key sequences: after every key no text is lost that the key
// did not delete, and the cursor stands inside the window and the text.
#include <random>

#include <gtest/gtest.h>

#include "memo/memo_fixture.h"
#include "memo/memo_text.h"

namespace memo_test {
namespace {

// The memo's text as its non-space characters in order. Re-flow may move
// and re-space words but never adds or drops one of these.
std::string Stream(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines)
    for (char c : l)
      if (c != ' ') s += c;
  return s;
}

// Non-space characters before (line, col).
size_t Index(const std::vector<std::string>& lines, int line, int col) {
  std::vector<std::string> before(lines.begin(), lines.begin() + (line - 1));
  before.push_back(memo::Head(lines[line - 1], col - 1));
  return Stream(before).size();
}

struct Block {
  bool usable = false;
  int l1 = 0, c1 = 0, l2 = 0, c2 = 0;
  size_t from = 0, to = 0;  // its span of the stream
};

Block BlockOf(const memo::MemoState& st, const std::vector<std::string>& lines) {
  Block b;
  std::pair<int, int> x{st.BLOCK_START_LINE, st.BLOCK_START_COL};
  std::pair<int, int> y{st.BLOCK_END_LINE, st.BLOCK_END_COL};
  if (y < x) std::swap(x, y);
  b.l1 = x.first, b.c1 = x.second, b.l2 = y.first, b.c2 = y.second;
  b.usable = b.l1 != 0 && b.l2 <= static_cast<int>(lines.size());
  if (b.usable) {
    b.from = Index(lines, b.l1, b.c1);
    b.to = Index(lines, b.l2, b.c2 + 1);
  }
  return b;
}

// The stream the key must leave, from the text and cursor before it.
std::string Expected(rt::Key key, const Editor& ed, const std::vector<std::string>& b,
                     int line, int col, bool insert, const Block& blk,
                     const memo::KeyResult& r) {
  std::string s = Stream(b);
  const std::string& cur = b[line - 1];
  size_t k = Index(b, line, col);
  std::pair<int, int> p{line, col};
  bool before_block = p < std::pair<int, int>{blk.l1, blk.c1};
  bool outside = before_block || p > std::pair<int, int>{blk.l2, blk.c2};
  std::string span = blk.usable ? s.substr(blk.from, blk.to - blk.from) : "";
  bool adds = rt::IsCharacter(key) || key == rt::F(4) || key == rt::kEnter;
  if (adds && r.memo_full) return s;
  if (rt::IsCharacter(key)) {
    if (!insert && memo::At(cur, col) != ' ') s.erase(k, 1);
    if (key != ' ') s.insert(k, 1, static_cast<char>(key));
  } else if (key == rt::F(4)) {
    s.insert(k, Stream({kToday}));
  } else if (key == rt::kEnter && insert) {
    s.insert(k, 1, memo::HCR_CHAR);
  } else if (key == rt::kDel || (key == rt::kBackspace && col > 1)) {
    int c = key == rt::kDel ? col : col - 1;
    if (memo::At(cur, c) != ' ') s.erase(Index(b, line, c), 1);
  } else if (key == rt::kCtrlEnd) {
    s.erase(k, Stream({memo::From(cur, col)}).size());
    if (memo::HasMark(cur)) s.insert(k, 1, memo::HCR_CHAR);
  } else if (key == rt::Alt('D') && blk.usable) {
    s.erase(blk.from, span.size());
  } else if ((key == rt::Alt('C') || key == rt::Alt('Y')) && blk.usable && outside &&
             static_cast<int>(b.size()) + blk.l2 - blk.l1 <= ed.state.MAX_LINES) {
    s.insert(k, span);
  } else if (key == rt::Alt('M') && blk.usable && outside) {
    s.erase(blk.from, span.size());
    s.insert(before_block ? k : k - span.size(), span);
  }
  return s;
}

void CheckWindow(const Editor& ed, const std::string& where) {
  const memo::MemoCore& c = ed.core;
  int n = static_cast<int>(c.lines().size());
  ASSERT_GE(n, 1) << where;
  ASSERT_LE(n, ed.state.MAX_LINES) << where;
  ASSERT_GE(c.top_line(), 0) << where;
  ASSERT_GE(c.cur_row(), 1) << where;
  ASSERT_LE(c.cur_row(), ed.state.WIN_ROWS) << where;
  ASSERT_LE(c.cur_line(), n) << where;
  ASSERT_GE(c.cur_col(), 1) << where;
  ASSERT_LE(c.cur_col(), ed.state.WIN_COLS) << where;
  ASSERT_LE(c.cur_col(), memo::FIX_COLUMN(c.lines()[c.cur_line() - 1], c.cur_col())) << where;
}

// Letters and spaces often, so lines fill and wrap; every other key now
// and then.
std::vector<rt::Key> KeyPool() {
  std::vector<rt::Key> pool;
  for (int i = 0; i < 6; ++i)
    for (char ch : std::string("abcdefghij    "))
      pool.push_back(static_cast<uint8_t>(ch));
  for (const char* keys :
       {"<Enter><Enter><Del><Del><BS><BS><Left><Right><Up><Down><Home><End><Tab><CtrlLeft>",
        "<CtrlRight><PgUp><PgDn><CtrlPgUp><CtrlPgDn><Ins><CtrlEnd><AltK><AltK><F2><AltD>",
        "<AltC><AltY><AltM><AltM><CtrlC><F4><F9><Mark><Esc><CtrlEnter>"})
    for (rt::Key k : Keys(keys)) pool.push_back(k);
  return pool;
}

void RunRandom(int cols, int rows, int max_lines, unsigned seed, int count) {
  Editor ed(cols, rows);
  std::vector<char> bytes(static_cast<size_t>(max_lines * cols), ' ');
  memo::MemoArray memo{bytes.data(), max_lines, cols};
  ed.core.Load(memo);
  std::vector<rt::Key> pool = KeyPool();
  std::mt19937 rng(seed);
  std::uniform_int_distribution<size_t> pick(0, pool.size() - 1);
  int saves = 0;
  for (int i = 0; i < count; ++i) {
    rt::Key key = pool[pick(rng)];
    std::vector<std::string> before = ed.core.lines();
    int line = ed.core.cur_line(), col = ed.core.cur_col();
    bool insert = ed.core.insert_mode();
    Block blk = BlockOf(ed.state, before);
    memo::KeyResult r = ed.core.HandleKey(key);
    std::string where = "seed " + std::to_string(seed) + " key #" + std::to_string(i) +
                        " code " + std::to_string(key) + " before " + Readable(before) +
                        " after " + Readable(ed.core.lines());
    if (r.ends) {
      // Leaving keeps every character: save, check the record, edit it again.
      ed.core.Save(memo);
      std::vector<std::string> saved;
      for (int e = 1; e <= max_lines; ++e) saved.push_back(memo::RTrim(memo.Element(e)));
      ASSERT_EQ(Readable({Stream(saved)}), Readable({Stream(before)})) << where;
      ed.core.Load(memo);
      ++saves;
      continue;
    }
    std::string want = Expected(key, ed, before, line, col, insert, blk, r);
    ASSERT_EQ(Readable({Stream(ed.core.lines())}), Readable({want})) << where;
    CheckWindow(ed, where);
    if (::testing::Test::HasFatalFailure()) return;
  }
  EXPECT_GT(saves, 0);
}

TEST(MemoRandom, NoTextLostAndCursorInWindow) {
  RunRandom(12, 3, 6, 20261231, 40000);   // small: full memo, overlong lines
  RunRandom(60, 4, 9, 5, 40000);          // the item and contact forms
  RunRandom(70, 14, 45, 1115, 20000);     // the letter text form
}

}  // namespace
}  // namespace memo_test
