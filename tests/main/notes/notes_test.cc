#include "main/notes/notes.h"

#include <gtest/gtest.h>

#include "main/notes/note_upd.h"
#include "main/notes/notes_fixture.h"
#include "rt/date.h"

namespace velm {
namespace {

using notes_test::Para;

int32_t Date(int y, int m, int d) { return rt::StandardDate(y, m, d); }
int32_t Today() { return Date(2025, 1, 1); }  // the test clock's day

// The table's window stands at screen column 6: its rows at screen rows 4
// to 11, the header from column 10 and the date from column 62; the memo
// preview on rows 13 to 22 from column 10.
class NotesTableTest : public notes_test::NotesTest {
 protected:
  std::string ListedHeader(int row) const { return Shown(row, 10, 50); }
  std::string ListedDate(int row) const { return Shown(row, 62, 8); }
  // The list row the bar stands on (0: none).
  int BarRow() const {
    for (int row = 4; row <= 11; ++row)
      if (term.shown().at(row, 10).attr == rt::Attr(rt::kBlack, rt::kLightGrey)) return row;
    return 0;
  }
  static std::string Padded(const std::string& s, int n) { return rt::Fit(s, n); }
};

TEST_F(NotesTableTest, HeaderThenDateOrderWithTheMemoPreview) {
  std::vector<std::string> memo;
  for (int i = 1; i <= 11; ++i) memo.push_back("memo line " + std::to_string(i));
  const std::string long_header(50, 'x');
  AddNote("Garden plans", Date(2024, 3, 15), memo);
  AddNote("ABC MEETING", Date(2024, 5, 2), {Para("Agenda: budget")});
  AddNote("garden plans", Date(2023, 2, 1), {"older"});
  AddNote(long_header + "TAIL", Date(2024, 1, 9));
  EXPECT_FALSE(RunOn("", NOTES));
  EXPECT_EQ(TABLE_ID, "NOTTBL");
  EXPECT_EQ(STATUS_ROW, 24);
  EXPECT_EQ(STATUS_COL, 31);
  EXPECT_EQ(Shown(1, 6, 13), "-   NOTES   -");
  const struct {
    std::string header, date;
  } want[] = {{"ABC MEETING", " 5/02/24"}, {"garden plans", " 2/01/23"},
              {"Garden plans", " 3/15/24"}, {long_header, " 1/09/24"}};  // cut to 50
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(ListedHeader(4 + i), Padded(want[i].header, 50)) << i;
    EXPECT_EQ(ListedDate(4 + i), want[i].date) << i;
  }
  // The first note's memo, its paragraph mark as a blank, black on cyan.
  EXPECT_EQ(Shown(13, 10, 60), Padded("Agenda: budget", 60));
  EXPECT_EQ(term.shown().at(13, 10).attr, rt::Attr(rt::kBlack, rt::kCyan));
  EXPECT_EQ(Shown(14, 10, 60), std::string(60, ' '));

  // Down twice: the preview follows the bar, ten lines and no more.
  EXPECT_FALSE(RunOn("{Down}{Down}", NOTES));
  EXPECT_EQ(BarRow(), 6);
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(Shown(12 + i, 10, 60), Padded("memo line " + std::to_string(i), 60));
  EXPECT_EQ(Shown(23, 10, 3), "\xDF\xDF\xDF");  // the rule, not line 11
}

// A new note gets today's date; its memo of two paragraphs is saved when
// Esc leaves the editor. Ctrl+Esc there writes nothing.
TEST_F(NotesTableTest, AddWithMemoAndCancel) {
  AddNote("Existing", Date(2024, 1, 1));
  ASSERT_FALSE(RunOn("{Ins}{+600}  Shopping list{Enter}{Enter}{Enter}Milk and eggs.{Enter}Bread.{Esc}", NOTES));
  ASSERT_EQ(data::NOTES.Records(), 2);
  ASSERT_TRUE(data::NOTES.Get(2));
  EXPECT_EQ(data::NOTES.GetString(data::rem::HEADER), "Shopping list");  // left-justified
  EXPECT_EQ(data::NOTES.GetNumber(data::rem::DATE), Today());
  EXPECT_EQ(std::string(data::NOTES.Memo().Line(0)), Padded(Para("Milk and eggs."), 60));
  EXPECT_EQ(std::string(data::NOTES.Memo().Line(1)), Padded("Bread.", 60));
  EXPECT_EQ(ListedHeader(5), Padded("Shopping list", 50));
  EXPECT_EQ(BarRow(), 5);

  ASSERT_FALSE(RunOn("{Ins}{+600}Never{Enter}{Enter}{Enter}text{CtrlEsc}", NOTES));
  EXPECT_EQ(data::NOTES.Records(), 2);
}

// A note without a date gets today's when opened for change and is saved
// with it; a date cleared in the form comes back as today's.
TEST_F(NotesTableTest, MissingDateBecomesToday) {
  for (int32_t stored : {0, 1}) {
    const int64_t pos = AddNote("Undated " + std::to_string(stored), stored);
    ASSERT_FALSE(RunOn("{Enter}{CtrlEnter}{CtrlEnter}", NOTES));
    ASSERT_TRUE(data::NOTES.Get(pos));
    EXPECT_EQ(data::NOTES.GetNumber(data::rem::DATE), Today()) << stored;
    ASSERT_TRUE(data::NOTES.Delete());
  }
  AddNote("Dated", Date(2020, 6, 1));
  data::NOTES.Get(1);
  ACTION = kChange;
  EXPECT_FALSE(RunOn("{Enter}{CtrlEnd}{Enter}", NOTE_UPD));
  EXPECT_EQ(Shown(8, 14, 8), " 1/01/25");  // form window at row 2, column 3
}

// What went wrong before: the locator kept the highlighted note's date, so
// typing the full header of a note dated earlier passed over that note.
TEST_F(NotesTableTest, LocatorFindsEveryNoteUnderTheTypedHeader) {
  AddNote("Alpha", Date(2024, 1, 1));
  AddNote("Same", Date(2023, 1, 1));
  AddNote("Same", Date(2024, 6, 1));
  AddNote("Zulu", Date(2024, 1, 1));
  const struct {
    const char* keys;
    int bar;  // list row
  } cases[] = {
      {"{Down}{+600}{Down}{+600}same{+600}", 5},  // from the later Same: the earlier one
      {"{Down}{+600}{Down}{+600}{Down}{+600}SAME{+600}", 5},  // from Zulu
      {"sa{+600}", 5},
      {"z{+600}", 7},
      {"zz{+600}", 7},                  // past the last: the last
  };
  // A key that a character follows within the locator's half second is
  // dropped, hence the pauses.
  for (const auto& c : cases) {
    EXPECT_FALSE(RunOn(c.keys, NOTES)) << c.keys;
    EXPECT_EQ(BarRow(), c.bar) << c.keys;
  }
}

TEST_F(NotesTableTest, DeleteAfterEnter) {
  AddNote("Keep", Date(2024, 1, 1));
  AddNote("Remove", Date(2024, 1, 1));
  EXPECT_FALSE(RunOn("{Down}{Del}{Esc}{Del}{Enter}", NOTES));  // Esc keeps it
  EXPECT_EQ(Headers(), std::vector<std::string>{"Keep"});
  EXPECT_EQ(ListedHeader(5), std::string(50, ' '));
}

// With no notes the form opens for adding at once; cancelling it leaves the
// table.
TEST_F(NotesTableTest, EmptyFileOpensTheFormAndCancelLeaves) {
  EXPECT_TRUE(RunOn("First{CtrlEsc}", NOTES));
  EXPECT_EQ(data::NOTES.Records(), 0);
  EXPECT_FALSE(RunOn("First{CtrlEnter}{Esc}", NOTES));
  EXPECT_EQ(Headers(), std::vector<std::string>{"First"});
}

}  // namespace
}  // namespace velm
