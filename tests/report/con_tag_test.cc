#include "report/con_tag.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/report/compare.h"
#include "rt/picture.h"
#include "support/contact_fixture.h"

namespace velm_test {
namespace {

using Tags = std::vector<std::string>;

// The table's window stands at screen row 2, column 20; its list rows
// start at window row 7, column 4.
constexpr int kFirstListRow = 8, kListCol = 23;
constexpr uint8_t kBar = rt::Attr(rt::kWhite, rt::kBlack);

class ContactTagTest : public ContactReportTest {
 public:
  // All the stored fields of every contact, as another program reads them.
  static std::string Dump() {
    std::string out;
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2("CONTACT.DAT", &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT * FROM CONTACT ORDER BY POSITION", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) {
      for (int i = 0; i < sqlite3_column_count(st); ++i) {
        const unsigned char* t = sqlite3_column_text(st, i);
        out += (t ? reinterpret_cast<const char*>(t) : "<null>") + std::string("|");
      }
      out += "\n";
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
  }
  std::string ListRow(int i) const { return Cells(term.shown(), kFirstListRow + i - 1, kListCol, 40); }
  std::string Status() const { return Cells(term.shown(), 6, 23, 35); }
};

// Enter toggles the highlighted contact and stores it at once: blank
// becomes "X", "X" blank, and a tag written elsewhere ("H") "X". The row
// shows the stored tag, the highlight stays on its row, the status names
// the last contact changed, and ACTION is as the table found it.
TEST_F(ContactTagTest, EnterTogglesTheStoredTag) {
  AddAll(Nine());
  velm::ACTION = velm::kDelete;
  // The keys run out while the table waits, so its screen stays shown.
  EXPECT_FALSE(RunOn("{Enter}{+600}{Down}{+600}{Enter}{+600}{Down}{+600}{Del}{+600}", velm::rpt::CON_TAG));
  EXPECT_EQ(StoredTags(), (Tags{"X", "", "X", "X", "", "0", "", "X", ""}));
  EXPECT_EQ(velm::PASS_TEXT, "Carter, Cy");
  EXPECT_EQ(velm::YN_TAG, "X");
  EXPECT_EQ(ListRow(1), "[X] Abbott, Ann         Abbott Antiques ");
  EXPECT_EQ(ListRow(2), "[ ] Baker, Bob          Baker Books & Ma");
  EXPECT_EQ(ListRow(3), "[X] Carter, Cy          Carter Coins    ");
  EXPECT_EQ(term.shown().at(kFirstListRow + 2, kListCol).attr, kBar);
  EXPECT_EQ(Status(), rt::Fit("Carter, Cy", 27) + "TAGGED  ");
}

// Toggling twice gives the blank tag back, and Ctrl+Esc leaves with ACTION
// as it was.
TEST_F(ContactTagTest, TwiceGivesTheBlankBack) {
  AddAll(Nine());
  velm::ACTION = velm::kDelete;
  ASSERT_TRUE(RunOn("{Enter}{+600}{Enter}{+600}{CtrlEsc}", velm::rpt::CON_TAG));
  EXPECT_EQ(StoredTags()[0], "");
  EXPECT_EQ(velm::YN_TAG, "");
  EXPECT_EQ(Status(), rt::Fit("Abbott, Ann", 27) + "UNTAGGED");
  EXPECT_EQ(velm::ACTION, velm::kDelete);
}

// What went wrong before: Ins toggled the tag of a cleared buffer and
// counted on the rewrite failing; had a record been current, it would have
// been overwritten blank but for its "X". Now Ins writes nothing, beeps and
// leaves the status as it was; an empty file closes the table after that
// one beep, with no record made.
TEST_F(ContactTagTest, InsChangesNoRecord) {
  AddAll(Nine());
  const std::string before = Dump();
  ASSERT_TRUE(RunOn("{Ins}{+600}{CtrlEsc}", velm::rpt::CON_TAG));
  EXPECT_EQ(Dump(), before);
  EXPECT_EQ(beeps, (std::vector<rt_test::BeepHeard>{{150, 16}}));
  EXPECT_EQ(Status(), std::string(27, ' ') + "UNTAGGED");
}

TEST_F(ContactTagTest, EmptyFileClosesAtOnce) {
  ASSERT_TRUE(RunOn("", velm::rpt::CON_TAG));
  EXPECT_EQ(data::CONTACT.Records(), 0);
  EXPECT_EQ(beeps.size(), 1u);
}

// What went wrong before: the typed name went into the key with the
// highlighted contact's last and first names, so a name typed in full
// skipped the earlier contacts of that name. The locator goes to the first.
TEST_F(ContactTagTest, LocatorFindsTheFirstContactOfAName) {
  AddAll({{"Adams", "A", "", "", "", "", "", "", "", "Zed", ""},
          {"Smith", "S1", "", "", "", "", "", "", "", "Brown", ""},
          {"Smith", "S2", "", "", "", "", "", "", "", "Adams", ""}});
  ASSERT_TRUE(RunOn("{Down}{+600}{Down}{+600}smith{+600}{Enter}{+600}{CtrlEsc}", velm::rpt::CON_TAG));
  EXPECT_EQ(StoredTags(), (Tags{"", "", "X"}));  // Smith, Adams: record 3
}

// F7 prints the labels of the tagged contacts after the name question and
// leaves every tag as it was.
TEST_F(ContactTagTest, F7PrintsTheTaggedLabels) {
  AddAll(Nine());
  const Tags tags = StoredTags();
  ASSERT_TRUE(RunOn("{F7}{Enter}{+2000}{CtrlEsc}", velm::rpt::CON_TAG));
  EXPECT_EQ(report_fixture::ReadFile("TEMP.TXT"), report_fixture::Fixture("labels_tagged.txt"));
  EXPECT_EQ(StoredTags(), tags);
}

}  // namespace
}  // namespace velm_test
