#include <gtest/gtest.h>

#include "memo/memo_fixture.h"
#include "memo/memo_text.h"

namespace memo_test {
namespace {

// A record's memo bytes: `count` elements of `width`, '#' for marks.
struct Record {
  Record(int count, int width, const std::vector<std::string>& first = {})
      : bytes(static_cast<size_t>(count * width), ' ') {
    memo = {bytes.data(), count, width};
    for (size_t i = 0; i < first.size(); ++i) Set(static_cast<int>(i) + 1, first[i]);
  }
  void Set(int i, const std::string& text) { memo.SetElement(i, Marks(text)); }
  // Elements 1 to n as stored.
  std::string Text(int n) const {
    std::vector<std::string> elements;
    for (int i = 1; i <= n; ++i) elements.push_back(memo::RTrim(memo.Element(i)));
    return Readable(elements);
  }
  std::string bytes;
  memo::MemoArray memo;
};

TEST(MemoLoadSave, TrailingBlankElementsAreNotLoaded) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, std::string>> elements;
    int lines;
  } cases[] = {
      {"all blank edits one blank line", {}, 1},
      {"text in elements 1 and 5 loads five lines", {{1, "one"}, {5, "five#"}}, 5},
      {"text only in element 1", {{1, "one"}}, 1},
      {"text only in the last element", {{9, "nine"}}, 9},
  };
  for (const Case& c : cases) {
    Editor ed(12);
    Record rec(9, 12);
    for (const auto& [i, t] : c.elements) rec.Set(i, t);
    std::string before = rec.bytes;
    ed.core.Load(rec.memo);
    EXPECT_EQ(static_cast<int>(ed.core.lines().size()), c.lines) << c.name;
    ed.Press("<Esc>");
    ASSERT_TRUE(ed.last.ends) << c.name;
    ed.core.Save(rec.memo);
    EXPECT_EQ(rec.bytes, before) << c.name;
  }
}

TEST(MemoLoadSave, DeletedLinesBlankTheirElements) {
  Editor ed(12);
  Record rec(9, 12, {"aa", "bb", "cc#"});
  ed.core.Load(rec.memo);
  ed.Press("<Down><AltK><Down><End><AltK><AltD><Esc>");
  ed.core.Save(rec.memo);
  EXPECT_EQ(rec.Text(3), "[aa][][]");
}

TEST(MemoLoadSave, EveryEntryStartsAfresh) {
  Editor ed(12);
  Record rec(9, 12, {"abc#"});
  ed.core.Load(rec.memo);
  ed.Press("<Ins><CtrlC><AltK><Right>");
  ed.core.Load(rec.memo);
  EXPECT_TRUE(ed.core.insert_mode());
  EXPECT_EQ(ed.state.SHOW_MARKS, 0);
  EXPECT_EQ(ed.state.BLOCK_MARKING, 0);
  EXPECT_EQ(ed.state.BLOCK_START_LINE, 0);
  EXPECT_EQ(ed.state.MAX_LINES, 9);
  EXPECT_EQ(ed.state.WRAP_COL, 11);
  EXPECT_EQ(ed.core.cur_col(), 1);
}

// A block move joins lines without re-flowing them. Saving cut each line at
// the element width, so the end of such a line (and its mark) vanished from
// the record without a word. Now lines too long are split before saving;
// when the split text would not fit the memo, leaving is refused.
TEST(MemoLoadSave, OverlongLinesAreSplitBeforeSaving) {
  Editor ed(12);
  Record rec(9, 12, {"abcdefgh#", "ijklmnop#"});
  ed.core.Load(rec.memo);
  ed.Press("<Down><AltK><End><Left><AltK><Up><Home><Right><Right><Right><Right><AltM>");
  ASSERT_EQ(Readable(ed.core.lines()), "[abcdijklmnopefgh#][#]");
  ed.Press("<Esc>");
  ASSERT_TRUE(ed.last.ends);
  ed.core.Save(rec.memo);
  EXPECT_EQ(rec.Text(4), "[abcdijklmn][opefgh#][#][]");
}

TEST(MemoLoadSave, LeavingIsRefusedWhenTheTextWouldNotFit) {
  Editor ed(12);
  ed.Start({"abcdefgh#", "ijklmnop#"}, 2);
  ed.Press("<Down><AltK><End><Left><AltK><Up><Home><Right><Right><Right><Right><AltM>");
  for (const char* exit : {"<Esc>", "<CtrlEnter>", "<CtrlEsc>", "<F3>"}) {
    ed.Press(exit);
    EXPECT_FALSE(ed.last.ends) << exit;
    EXPECT_TRUE(ed.last.memo_full) << exit;
    EXPECT_EQ(Readable(ed.core.lines()), "[abcdijklmnopefgh#][#]") << exit;
  }
  ed.Press("<CtrlEnd><Esc>");  // cut back to "abcd#": now it fits
  EXPECT_TRUE(ed.last.ends);
  EXPECT_EQ(Readable(ed.core.lines()), "[abcd#][#]");
}

}  // namespace
}  // namespace memo_test
