#include "report/item_slct.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/item_fixture.h"
#include "report/item_rpt.h"
#include "report/links.h"

namespace velm_test {
namespace {

using velm::rpt::ITEM_SLCT;
using Names = std::vector<std::string>;

// The three items and a fourth whose name holds another's; every
// ITEM_RPT1A run is kept: the PASS_TEXT it ran with (blanks dropped) and the names it listed.
class ItemSelectTest : public ItemFileTest {
 public:
  ItemSelectTest() {
    AddThreeItems();
    Add({"Silver Dollar Set", " ", 1922, "SD-SET", "Three dollars", 1, 9000, 7000, 6000, 0, "", ""});
    velm::rpt::Links().ITEM_RPT1A = [this] {
      velm::rpt::ITEM_RPT1A();
      passed.push_back(velm::PASS_TEXT.substr(0, velm::PASS_TEXT.find_last_not_of(' ') + 1));
      listed.push_back(Listed());
    };
  }
  // Window (4,4) of the select table at each wait: the previous PASS_TEXT.
  std::vector<std::string> RowFour() const {
    std::vector<std::string> shown;
    for (const rt::ScreenBuffer& s : recorder.waits) {
      if (!Holds(s, "  SELECT ITEM   ") || Holds(s, "report on :")) continue;
      std::string cells = Cells(s, 5, 23, 30);
      shown.push_back(cells.substr(0, cells.find_last_not_of(' ') + 1));
    }
    return shown;
  }

  std::vector<std::string> passed;
  std::vector<Names> listed;
};

// Enter, Ctrl+Enter and Del print the report for the highlighted name (it
// lists every item whose name holds it; Del deletes nothing); Ins prints
// one without items; typed characters do nothing. ACTION comes back as it
// went in. (A key waiting while a report prints is the report's, so the
// keys after one come later.)
TEST_F(ItemSelectTest, RowKeysPrintTheReportForTheirName) {
  struct Case {
    const char* keys;
    std::vector<std::string> passed;
    std::vector<Names> listed;
  } cases[] = {
      {"{Down}{Down}{Enter}{+100}{Esc}", {"Silver Dollar"}, {{"Silver Dollar", "Silver Dollar Set"}}},
      {"{Down}{Del}{+100}{Esc}", {"bronze medal"}, {{"bronze medal"}}},
      {"{CtrlEnter}{+100}{Esc}", {"Ancient Roman Denarius Coin"}, {{"Ancient Roman Denari"}}},
      {"{Ins}{+100}{Esc}", {""}, {{}}},
      {"x{Down}{Down}{Down}{Enter}{+100}{CtrlEsc}", {"Silver Dollar Set"}, {{"Silver Dollar Set"}}},
  };
  for (const Case& c : cases) {
    passed.clear();
    listed.clear();
    velm::ACTION = velm::kNoAction;
    ASSERT_TRUE(RunOn(c.keys, ITEM_SLCT)) << c.keys;
    EXPECT_EQ(passed, c.passed) << c.keys;
    EXPECT_EQ(listed, c.listed) << c.keys;
    EXPECT_EQ(velm::ACTION, velm::kNoAction) << c.keys;
    EXPECT_EQ(data::VELMS.Records(), 4) << c.keys;
  }
}

// Row 4 shows what PASS_TEXT held before the pass: blank on entry, then the
// item highlighted before the last key, after F2 the name queried there.
TEST_F(ItemSelectTest, RowFourShowsThePreviousName) {
  velm::PASS_TEXT = "left over";
  ASSERT_TRUE(RunOn("{Down}{Down}{F2}medal{Enter}{+100}{Esc}{Down}{Esc}", ITEM_SLCT));
  EXPECT_EQ(RowFour(), (std::vector<std::string>{"", "Ancient Roman Denarius Coin", "bronze medal",
                                                 "MEDAL", "Silver Dollar"}));
}

// F2: each Enter on the typed name (capitals as it is typed) prints the
// report for it and stays on the name; Esc goes back to the table. An
// empty name prints a report without items.
TEST_F(ItemSelectTest, PartialNameReports) {
  ASSERT_TRUE(RunOn("{F2}silv{Enter}{+100}{Enter}{+100}{Home}{CtrlEnd}si{CtrlEnter}{+100}{Esc}{Esc}", ITEM_SLCT));
  EXPECT_EQ(passed, (std::vector<std::string>{"SILV", "SILV", "SI"}));
  const Names silver{"Silver Dollar", "Silver Dollar Set"};
  EXPECT_EQ(listed, (std::vector<Names>{silver, silver, silver}));
  EXPECT_EQ(velm::PARTIAL_NAME.substr(0, 3), "SI ");

  passed.clear();
  listed.clear();
  ASSERT_TRUE(RunOn("{F2}{Enter}{+100}{Esc}{Esc}", ITEM_SLCT));
  EXPECT_EQ(passed, std::vector<std::string>{""});
  EXPECT_EQ(listed, std::vector<Names>{{}});
  report_fixture::ExpectSameAsFixture(Contents("TEMP.TXT"), "item_rpt1a_none.txt");
  EXPECT_EQ(RowFour().back(), "") << "the partial name was blank";
}

// What went wrong before: ACTION left at 3 by a Del in another table made
// the partial-name form close without printing on Enter; on the form
// engine, which opens on its delete prompt under ACTION 3, the Enter
// deleted the highlighted item. Now it prints, deletes nothing, and the
// table returns with ACTION as it found it.
TEST_F(ItemSelectTest, PartialNamePrintsWhateverActionWasLeft) {
  velm::ACTION = velm::kDelete;
  ASSERT_TRUE(RunOn("{F2}medal{Enter}{+100}{Enter}{+100}{Esc}{Esc}", ITEM_SLCT));
  EXPECT_EQ(listed, (std::vector<Names>{{"bronze medal"}, {"bronze medal"}}));
  EXPECT_EQ(data::VELMS.Records(), 4);
  EXPECT_EQ(velm::ACTION, velm::kDelete);
}

// An empty inventory: one report without items, then the table is left.
TEST_F(ItemSelectTest, EmptyInventoryPrintsOnceAndLeaves) {
  ClearItems();
  ASSERT_TRUE(RunOn("", ITEM_SLCT));
  EXPECT_EQ(passed, std::vector<std::string>{""});
  EXPECT_EQ(listed, std::vector<Names>{{}});
}

}  // namespace
}  // namespace velm_test
