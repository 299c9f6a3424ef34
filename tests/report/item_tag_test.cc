#include "report/item_tag.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "report/item_fixture.h"
#include "rt/beep.h"
#include "rt/picture.h"

namespace velm_test {
namespace {

using velm::rpt::ITEM_TAG;

class ItemTagTest : public ItemFileTest {
 public:
  ItemTagTest() { AddThreeItems(); }

  // The tag column of VELMS.DAT in record order, read by another program
  // once this one has closed the file.
  static std::vector<std::string> TagsOnDisk() {
    data::VELMS.Close();
    std::vector<std::string> tags;
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2("VELMS.DAT", &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT TAG FROM VELMS ORDER BY POSITION", -1, &st, nullptr), SQLITE_OK);
    while (sqlite3_step(st) == SQLITE_ROW) tags.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return tags;
  }
  // Row 5 of the table's window at the last wait: the name and the state.
  std::string RowFive() const {
    std::string cells = Cells(recorder.waits.back(), 6, 23, 36);
    return cells.substr(0, cells.find_last_not_of(' ') + 1);
  }
  // Row 5 as it reads with this name and state.
  static std::string Five(const std::string& name, const std::string& state) {
    return rt::Fit(name, 25) + "  " + state;
  }
  // The tag text of the `n`th row at the last wait.
  std::string TagShown(int n) const { return Cells(recorder.waits.back(), 7 + n, 24, 3); }
};

// Enter turns a blank tag into "X", "X" into blank and any other tag into
// "X"; the record is rewritten with its memo, row 5 names the item, and F7
// prints the items tagged "X" then. Another program reading VELMS.DAT
// afterwards finds the new tags.
TEST_F(ItemTagTest, EnterTogglesTagsAndF7PrintsTheTagged) {
  ASSERT_FALSE(RunOn("{Enter}{Down}{Enter}{Down}{Enter}{F7}", ITEM_TAG));
  EXPECT_EQ(TagShown(1), "[X]");
  EXPECT_EQ(TagShown(2), "[ ]");
  EXPECT_EQ(TagShown(3), "[X]");
  EXPECT_EQ(RowFive(), Five("Silver Dollar", "TAGGED"));
  EXPECT_EQ(Cells(recorder.waits.back(), 10, 23, 4), " [X]") << "the bar stays on its row";
  report_fixture::ExpectSameAsFixture(Contents("TEMP.TXT"), "itm_rpt_t_tagged.txt");
  EXPECT_EQ(velm::YN_TAG, "X");

  ASSERT_TRUE(data::VELMS.Get(1));
  EXPECT_EQ(data::VELMS.Memo().Line(0).substr(0, 16), "Found in a hoard");
  EXPECT_EQ(TagsOnDisk(), (std::vector<std::string>{"X", "", "X"}));
}

// Twice gives the blank tag back; row 5 then reads UNTAGGED. The table is
// left with Esc or Ctrl+Esc and ACTION as it was.
TEST_F(ItemTagTest, TogglingTwiceGivesTheBlankBack) {
  velm::ACTION = velm::kDelete;
  ASSERT_TRUE(RunOn("{Enter}{+600}{Del}{+600}{Esc}", ITEM_TAG));
  EXPECT_EQ(StoredTag(1), "");
  EXPECT_EQ(RowFive(), Five("Ancient Roman Denarius Coin", "UNTAGGED"));
  EXPECT_EQ(velm::ACTION, velm::kDelete);
  EXPECT_EQ(velm::YN_TAG, "");
}

// The table opens with a blank name and the state of the last change made
// in this run; Ins (no current record) writes nothing: a beep, and row 5
// stays as it was.
TEST_F(ItemTagTest, InsChangesNoRecord) {
  velm::YN_TAG = "X";
  velm::PASS_TEXT = "left over";
  ASSERT_TRUE(RunOn("{Ins}{+600}{CtrlEsc}", ITEM_TAG));
  EXPECT_EQ(RowFive(), Five("", "TAGGED"));
  EXPECT_EQ(TagsOnDisk(), (std::vector<std::string>{"", "X", "H"}));
  EXPECT_EQ(beeps, (std::vector<rt_test::BeepHeard>{{rt::kDefaultBeepTone, rt::kDefaultBeepHundredths}}));
}

// What went wrong before: a rewrite that failed still showed the item as
// TAGGED. Now row 5 keeps the last change that was written, with a beep,
// and the row shows the tag as stored.
TEST_F(ItemTagTest, FailedRewriteIsNotShownAsDone) {
  Sql("VELMS.DAT", "CREATE TRIGGER no_rewrite BEFORE UPDATE ON VELMS BEGIN SELECT RAISE(ABORT, 'read only'); END");
  ASSERT_FALSE(RunOn("{Down}{Enter}", ITEM_TAG));
  EXPECT_EQ(RowFive(), Five("", "UNTAGGED"));
  EXPECT_EQ(TagShown(2), "[X]");
  EXPECT_EQ(beeps.size(), 1u);
  Sql("VELMS.DAT", "DROP TRIGGER no_rewrite");
  EXPECT_EQ(TagsOnDisk(), (std::vector<std::string>{"", "X", "H"}));
}

// F7 with nothing tagged prints headings and closing lines only; printing
// clears no tag. An empty inventory: the table is left at once.
TEST_F(ItemTagTest, F7WithNothingTaggedAndEmptyInventory) {
  ASSERT_TRUE(RunOn("{Down}{Enter}{F7}{+100}{Esc}", ITEM_TAG));
  report_fixture::ExpectSameAsFixture(Contents("TEMP.TXT"), "itm_rpt_t_none.txt");
  EXPECT_EQ(TagsOnDisk(), (std::vector<std::string>{"", "", "H"}));

  ClearItems();
  ASSERT_TRUE(RunOn("", ITEM_TAG));
  EXPECT_EQ(data::VELMS.Records(), 0);
}

}  // namespace
}  // namespace velm_test
