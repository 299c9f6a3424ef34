/*
 * Checks the memo editing core without a screen or keyboard: tables give the text, the cursor and
 * a key script, and the expected text and cursor after it. Most tables go through one runner that
 * builds a new editor for each case, so insert mode, block marks and scrolling cannot leak from
 * one case to the next. Scrolling, block highlighting and the result reported for a key are tested
 * on editors set up by hand, because they depend on the window's top line or on what the last key
 * returned. Lines and columns count from 1, and '#' stands for the paragraph mark.
 */
#include "memo/memo_core.h"

#include <gtest/gtest.h>

#include "memo/memo_fixture.h"

namespace memo_test {
namespace {

// Window of 12 columns (wrap column 11) and 4 rows unless a case says so.
struct EditCase {
  const char* name;
  std::vector<std::string> before;
  // The column may lie past the text on a line without a mark; several cases start there to test
  // joining.
  int line, col;  // cursor before
  const char* keys;
  std::vector<std::string> after;
  int after_line, after_col;
  // Nine lines leave room to wrap; cases about a full memo lower this to the number of lines they
  // may use.
  int max_lines = 9;
  // True when any key of the script was refused for want of a line, not just the last one.
  bool memo_full = false;
};

void RunCases(const std::vector<EditCase>& cases) {
  for (const EditCase& c : cases) {
    Editor ed;
    ed.Start(c.before, c.max_lines, c.line, c.col);
    bool full = ed.Press(c.keys);
    // Both sides go through Readable so that a failure prints '#' instead of the raw mark byte.
    EXPECT_EQ(Readable(ed.core.lines()), Readable(Marks(c.after))) << c.name;
    EXPECT_EQ(ed.core.cur_line(), c.after_line) << c.name;
    EXPECT_EQ(ed.core.cur_col(), c.after_col) << c.name;
    EXPECT_EQ(full, c.memo_full) << c.name;
  }
}

TEST(MemoTyping, WordWrapAtTheWrapColumn) {
  RunCases({
      {"letter at the wrap column moves its word down", {"aaa bbbbbb"}, 1, 11, "c",
       {"aaa", "bbbbbbc"}, 2, 8},
      {"the paragraph below re-flows up behind the moved word", {"aaa bbbbbb", "dd ee#"}, 1, 11,
       "c", {"aaa", "bbbbbbc dd", "ee#"}, 2, 8},
      {"space at the wrap column goes to a new empty line", {"aaa bbbbbb"}, 1, 11, " ",
       {"aaa bbbbbb", ""}, 2, 1},
      {"one long word keeps wrap-1 characters", {"aaaaaaaaaa"}, 1, 11, "b",
       {"aaaaaaaaaa", "b"}, 2, 2},
      {"typing inside a full line pushes its last word down", {"aa bb cc dd", "ee#"}, 1, 1, "x",
       {"xaa bb cc", "dd ee#"}, 1, 2},
      {"overwrite replaces the character under the cursor", {"abc#"}, 1, 2, "<Ins>x", {"axc#"}, 1,
       3},
      {"overwriting the mark removes it", {"ab#", "cd#"}, 1, 3, "<Ins>z", {"abz", "cd#"}, 1, 4},
      {"character 255 is a mark and splits nothing", {"abcd"}, 1, 3, "<Mark>x",
       {"abx#cd"}, 1, 4},
      {"F4 inserts the date also in overwrite mode", {"ab"}, 1, 2, "<Ins><F4>",
       {"a 3/05/24b"}, 1, 10},
      {"a split that breaks before a word keeps the head", {"aaaaa bbbb cc#"}, 1, 1, "a",
       {"aaaaaa", "bbbb cc#"}, 1, 2},
  });
}

// Deleting a mark or deleting past the text joins the next line with one space: "ab#" and "cd#"
// become "ab cd#". Ctrl+End cuts to the line's end but keeps its mark, closing the gap: "aa bb#"
// cut at column 4 becomes "aa#", and the cursor steps back to column 3 to stay on the mark. The
// re-flow that follows takes up at most one line for each line it visits, so "A", "B", "C#" ends
// as "A B", "C#".
TEST(MemoTyping, EnterAndParagraphMarks) {
  RunCases({
      {"Enter mid-line ends the paragraph", {"ab cd#"}, 1, 4, "<Enter>", {"ab #", "cd#"}, 2, 1},
      {"Enter on an empty line makes an empty paragraph", {""}, 1, 1, "<Enter>", {"#", ""}, 2, 1},
      {"Enter in overwrite mode only moves", {"ab", "cd"}, 1, 2, "<Ins><Enter>", {"ab", "cd"}, 2,
       1},
      {"Del on the mark joins the next line with a space", {"ab#", "cd#"}, 1, 3, "<Del>",
       {"ab cd#"}, 1, 3},
      {"Del past the text joins the next line", {"ab", "cd#"}, 1, 5, "<Del>", {"ab cd#"}, 1, 5},
      {"Backspace at column 1 does nothing", {"ab", "cd"}, 2, 1, "<BS>", {"ab", "cd"}, 2, 1},
      {"Backspace two past the text joins", {"ab", "cd#"}, 1, 5, "<BS>", {"ab cd#"}, 1, 4},
      {"Backspace deletes left of the cursor", {"abc#"}, 1, 3, "<BS>", {"ac#"}, 1, 2},
      {"Del that empties a line pulls the paragraph up", {"abcdefghij", "kl#"}, 1, 1,
       "<CtrlEnd>", {"kl#"}, 1, 1},
      {"Ctrl+End keeps the mark right after the kept text", {"aa bb#"}, 1, 4, "<CtrlEnd>",
       {"aa#"}, 1, 3},
      {"Ctrl+End without a mark pulls the next line up", {"aa bb", "cc#"}, 1, 4, "<CtrlEnd>",
       {"aa cc#"}, 1, 4},
      {"re-flow joins at most one line per visit", {"A", "B", "C#"}, 1, 1, "<End><CtrlEnd>",
       {"A B", "C#"}, 1, 2},
      {"a blank continuation line is replaced by the next", {"", "ab#"}, 1, 1, "<CtrlEnd>",
       {"ab#"}, 1, 1},
      {"Del on a blank line joins with a space", {"", "ab#"}, 1, 1, "<Del>", {" ab#"}, 1, 1},
      {"re-flow goes on into the next paragraph", {"ab", "cd#", "ef", "gh#"}, 1, 3, "<CtrlEnd>",
       {"ab cd#", "ef gh#"}, 1, 3},
  });
}

// The memo is full when it holds MAX_LINES lines. A keystroke that adds text
// and needs a further line is undone whole: left alone it would keep typing into a line
// nobody can see the end of, or (after a refused wrap) into the middle of
// unrelated text.
TEST(MemoTyping, FullMemoUndoesTheKeystroke) {
  // Text and cursor must both return to where they were before the refused key. In "bc" each key
  // is refused in turn, so the cursor is still at column 11. Deletions differ: the character stays
  // deleted even when the shortened line still needs a split that has no room, and only the flag
  // reports it. Joining two lines frees one, so typing works again.
  RunCases({
      {"wrap that needs a line", {"aaa bbbbbb", "cc#"}, 1, 11, "x", {"aaa bbbbbb", "cc#"}, 1, 11,
       2, true},
      {"long word at the end of the last line", {"aaaaaaaaaa"}, 1, 11, "bc", {"aaaaaaaaaa"}, 1,
       11, 1, true},
      {"push of a word off a full line", {"aa bb cc dd", "ee ff gg hh#"}, 1, 1, "x",
       {"aa bb cc dd", "ee ff gg hh#"}, 1, 1, 2, true},
      {"Enter that needs a line", {"ab cd"}, 1, 3, "<Enter>", {"ab cd"}, 1, 3, 1, true},
      {"typing that fits still works", {"ab"}, 1, 3, "c", {"abc"}, 1, 4, 1, false},
      {"a deletion stays done when its re-flow finds no room", {"aaaaaaaaaaaaaa", "b#"}, 1, 1,
       "<Del>", {"aaaaaaaaaaaaa", "b#"}, 1, 1, 2, true},
      {"deleting in a full memo still works", {"ab#", "cd#"}, 1, 3, "<Del>x", {"abx cd#"}, 1, 4,
       2, false},
  });
}

// The column stays inside the window: Ctrl+Right on a line as wide as the
// window, and a wrap that moves more text than the window is wide, would put
// it past the right edge.
TEST(MemoCursor, ColumnNeverLeavesTheWindow) {
  // On a line of 12 characters the place after the text would be column 13; the cursor is held at
  // 12, the window's last column.
  RunCases({
      {"Ctrl+Right on a full-width line", {"abcdefghijkl"}, 1, 1, "<CtrlRight>", {"abcdefghijkl"},
       1, 12},
      {"F4 inside a long word near the edge", {"abcdefghij"}, 1, 5, "<F4>",
       {"abcd", "3/05/24efg", "hij"}, 2, 12},
  });
}

struct MoveCase {
  const char* name;
  int lines;  // lines "1".."n"
  int rows;
  int top, row, col;
  const char* keys;
  int after_top, after_row, after_col;
};

TEST(MemoCursor, Movement) {
  const MoveCase cases[] = {
      {"PgDn past the end stops on the last line", 12, 10, 0, 5, 1, "<PgDn>", 10, 2, 1},
      {"PgDn with the last line shown does nothing", 12, 10, 10, 2, 1, "<PgDn>", 10, 2, 1},
      {"PgUp with top equal to the rows goes to the first page", 12, 4, 4, 3, 1, "<PgUp>", 0, 1,
       1},
      {"PgUp keeps the row", 12, 4, 6, 3, 1, "<PgUp>", 2, 3, 1},
      {"Ctrl+PgDn on a short memo", 3, 4, 0, 1, 1, "<CtrlPgDn>", 0, 3, 1},
      {"Ctrl+PgDn on a long memo", 12, 4, 0, 1, 1, "<CtrlPgDn>", 8, 4, 1},
      {"Up on line 1 and Down on the last line", 2, 4, 0, 1, 1, "<Up><Down><Down>", 0, 2, 1},
      {"Down on the last row scrolls", 6, 4, 0, 4, 1, "<Down>", 1, 4, 1},
      {"Up on the first row scrolls", 6, 4, 2, 1, 1, "<Up>", 1, 1, 1},
      {"Tab moves eight columns", 1, 4, 0, 1, 3, "<Tab>", 0, 1, 11},
      {"Tab stops at the right edge", 1, 4, 0, 1, 5, "<Tab>", 0, 1, 12},
      {"Right at the right edge", 1, 4, 0, 1, 12, "<Right>", 0, 1, 12},
      {"Left at column 1", 1, 4, 0, 1, 1, "<Left>", 0, 1, 1},
  };
  for (const MoveCase& c : cases) {
    Editor ed(12, c.rows);
    std::vector<std::string> lines;
    for (int i = 1; i <= c.lines; ++i) lines.push_back(std::to_string(i));
    ed.core.LoadLines(lines, 20);
    // Placed directly rather than through Start, which works out its own top line; these cases
    // need an exact one.
    ed.core.PlaceCursor(c.top, c.row, c.col);
    ed.Press(c.keys);
    EXPECT_EQ(ed.core.top_line(), c.after_top) << c.name;
    EXPECT_EQ(ed.core.cur_row(), c.after_row) << c.name;
    EXPECT_EQ(ed.core.cur_col(), c.after_col) << c.name;
  }
}

// A mark is the last place the cursor may stand on its line: moving down from column 7 to "ab#"
// lands on column 3. Without a mark the cursor may go past the text.
TEST(MemoCursor, ColumnMovesWithinALine) {
  RunCases({
      {"Ctrl+Left mid-word goes to its start", {"aa bbb cc"}, 1, 6, "<CtrlLeft>", {"aa bbb cc"}, 1,
       4},
      {"Ctrl+Left from a word start goes to the previous", {"aa bbb cc"}, 1, 4, "<CtrlLeft>",
       {"aa bbb cc"}, 1, 1},
      {"Ctrl+Right on the last word goes past the text", {"aa bbb cc"}, 1, 8, "<CtrlRight>",
       {"aa bbb cc"}, 1, 10},
      {"End stops on the mark", {"abc#"}, 1, 1, "<End>", {"abc#"}, 1, 4},
      {"Right never passes the mark", {"a#"}, 1, 2, "<Right>", {"a#"}, 1, 2},
      {"a vertical move lands on the mark", {"abcdefgh", "ab#"}, 1, 7, "<Down>",
       {"abcdefgh", "ab#"}, 2, 3},
  });
}

// Both ends of a block belong to it, in whichever order they were marked: (2,3) to (4,3) removes
// "cdefgh", a whole line and "qrs", leaving "abtuvwx#". Copy and move insert before the cursor.
// Moving "bc" in "abcdefgh" with the cursor on f gives "adebcfgh": taking the block out shifts f
// to column 4, and putting it back returns f, and the cursor, to column 6. A copy adds one line
// fewer than the block spans, so a three-line block in a three-line memo needs five and is refused
// at a limit of four.
TEST(MemoBlock, DeleteCopyMove) {
  RunCases({
      {"delete across lines", {"l1#", "abcdefgh", "ijklmnop", "qrstuvwx#"}, 2, 3,
       "<AltK><Down><Down><AltK><AltD>", {"l1#", "abtuvwx#"}, 2, 3},
      {"delete while marking backwards", {"l1#", "abcdefgh", "ijklmnop", "qrstuvwx#"}, 4, 3,
       "<AltK><Up><Up><AltD>", {"l1#", "abtuvwx#"}, 2, 3},
      {"Alt+K twice marks one character", {"abcd#"}, 1, 2, "<AltK><AltK><AltD>", {"acd#"}, 1, 2},
      {"one-line block marked backwards", {"abcdefgh#"}, 1, 6, "<F2><Left><Left><Left><F2><AltD>",
       {"abgh#"}, 1, 3},
      {"copy two lines into the middle of a line", {"abcd", "efgh", "ijklmnopq#"}, 1, 3,
       "<AltK><Down><Left><AltK><Down><Right><AltC>", {"abcd", "efgh", "ijcd", "efklmnopq#"}, 3,
       3},
      {"copied trailing spaces go before other text", {"ab  x", "xyz#"}, 1, 1,
       "<AltK><Right><Right><Right><AltK><Down><Home><Right><AltY>", {"ab  x", "xabyz#"}, 2, 2},
      {"copy with the cursor inside the block", {"abcdef"}, 1, 2, "<AltK><Right><Right><AltK><Left><AltC><AltM>",
       {"abcdef"}, 1, 3},
      {"copy or move while marking", {"abcdef"}, 1, 2, "<AltK><Right><Right><AltC><AltM>",
       {"abcdef"}, 1, 4},
      {"move later within the line", {"abcdefgh"}, 1, 2, "<AltK><Right><AltK><Right><Right><Right><AltM>",
       {"adebcfgh"}, 1, 6},
      {"move earlier within the line", {"abcdefgh"}, 1, 5,
       "<AltK><Right><AltK><Left><Left><Left><Left><AltM>", {"aefbcdgh"}, 1, 2},
      {"no block: the block keys do nothing", {"abc"}, 1, 2, "<AltD><AltC><AltY><AltM>", {"abc"},
       1, 2},
      {"copy that needs more lines than are free", {"ab", "cd", "ef#"}, 1, 1,
       "<AltK><Down><Down><AltK><Right><AltC>", {"ab", "cd", "ef#"}, 3, 2, 4, true},
      // A block whose last line an edit removed names lines that are gone.
      {"a block past the last line does nothing", {"ab", "cd", "ef#"}, 2, 1,
       "<AltK><Down><Right><AltK><Up><Up><Home><CtrlEnd><AltD><AltC><AltM>", {"cd", "ef#"}, 1, 1},
  });
}

TEST(MemoBlock, DeleteAboveTheWindowGoesToTheLastPage) {
  Editor ed(12, 2);
  ed.Start({"a", "b", "c", "d", "e"}, 9);
  ed.Press("<AltK><Down><Down><Down><AltK><Down><AltD>");
  EXPECT_EQ(Readable(ed.core.lines()), "[][e]");
  EXPECT_EQ(ed.core.top_line(), 0);
  EXPECT_EQ(ed.core.cur_row(), 2);
}

TEST(MemoBlock, MarksFollowTheCursorAndHighlight) {
  Editor ed(12, 4);
  ed.Start({"1", "2", "abcdefghijkl", "mnop", "qrstuvwx"}, 9, 5, 4);
  ed.Press("<AltK><Up><Up><End><Left><Left>");
  // The marks are stored in the order they were made, so start may lie after end; code that reads
  // them must sort them first.
  EXPECT_EQ(ed.state.BLOCK_START_LINE, 5);
  EXPECT_EQ(ed.state.BLOCK_END_LINE, 3);
  EXPECT_EQ(ed.state.BLOCK_END_COL, 10);
  // Window rows 1-4 show lines 2-5.
  EXPECT_EQ(ed.core.top_line(), 1);
  const int from[] = {0, 10, 1, 1}, to[] = {0, 12, 12, 4};
  for (int r = 1; r <= 4; ++r) {
    EXPECT_EQ(ed.core.Row(r).highlight_from, from[r - 1]) << r;
    EXPECT_EQ(ed.core.Row(r).highlight_to, to[r - 1]) << r;
  }
}

TEST(MemoKeys, DispatchResults) {
  Editor ed;
  ed.Start({"ab#"}, 9);
  ed.Press("<F1>");
  EXPECT_TRUE(ed.last.help);
  EXPECT_FALSE(ed.last.ends) << "F1 is alerted by the form but the editor handles it";
  ed.Press("<F9>");
  EXPECT_TRUE(ed.last.beep);
  EXPECT_EQ(Readable(ed.core.lines()), "[ab#]");
  ed.Press("<CtrlC>");
  // Row returns a display copy padded to the window's 12 columns, and only that copy shows the
  // mark as a visible character.
  EXPECT_EQ(ed.core.Row(1).text, "ab\xBC         ");
  EXPECT_EQ(ed.core.lines()[0], Marks("ab#")) << "the stored mark stays 0xFF";
  ed.Press("<CtrlC>");
  EXPECT_EQ(ed.core.Row(1).text, Marks("ab#") + "         ");
  // Esc ends the editor though it is not in the fixture's alerted set; the other three are.
  for (const char* exit : {"<Esc>", "<CtrlEnter>", "<CtrlEsc>", "<F3>"}) {
    ed.Press(exit);
    EXPECT_TRUE(ed.last.ends) << exit;
  }
}

TEST(MemoKeys, ReportsTheRowsThatChanged) {
  Editor ed(12, 4);
  ed.Start({"a#", "b#", "c#", "d#", "e#", "f#"}, 9, 2, 2);
  ed.Press("x");
  EXPECT_EQ(ed.last.first_row, 2);
  EXPECT_EQ(ed.last.last_row, 2);
  ed.Press("<Left>");
  // A first row of 0 means that no text row changed, only the cursor moved.
  EXPECT_EQ(ed.last.first_row, 0);
  ed.Press("<Del><Del>");  // the mark goes: "c" joins row 2, the rows below move up
  EXPECT_EQ(ed.last.first_row, 2);
  EXPECT_EQ(ed.last.last_row, 4);
  // The join left five lines, so the last page of four rows starts at top 1 instead of 0, and
  // every row shows a different line.
  ed.Press("<CtrlPgDn>");
  EXPECT_EQ(ed.last.first_row, 1);
  EXPECT_EQ(ed.last.last_row, 4);
}

}  // namespace
}  // namespace memo_test
