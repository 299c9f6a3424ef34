#include "main/inventory/item_tbl.h"

#include <gtest/gtest.h>

#include <random>

#include "support/item_fixture.h"
#include "rt/clock.h"
#include "rt/display.h"
#include "rt/program_exit.h"

namespace velm {
void PrintTo(const ItemTotals& t, std::ostream* os) {
  *os << t.units << " units, " << t.value_cents << " cents";
}
}  // namespace velm

namespace velm_test {
namespace {

using velm::ITEM_TBL;
using velm::ItemTableTotals;


class ItemTableTest : public InventoryTest {
 protected:
  // Reads the record at `pos` into the buffer.
  static void Read(int64_t pos) { ASSERT_TRUE(data::VELMS.Get(pos)) << pos; }
};

TEST_F(ItemTableTest, ItemAddedOnAnEmptyFileGetsItsDefaults) {
  // The form opens at once and says what it will do from its first wait.
  EXPECT_FALSE(RunOn("", ITEM_TBL));
  EXPECT_NE(Shown(2).find("Record will be Added"), std::string::npos) << Shown(2);
  EXPECT_NE(Shown(6).find("1"), std::string::npos) << "units default to 1: " << Shown(6);

  // Item, Tag, Item#, Units, Sell Price; Ctrl+Enter runs through the date
  // default and the memo editor, whose Esc saves.
  ASSERT_TRUE(RunOn("Widget{Enter}{Enter}{Enter}{Enter}12.50{CtrlEnter}{Esc}"
                    "{Down}{Esc}",
                    ITEM_TBL));
  ASSERT_EQ(data::VELMS.Records(), 1);
  Read(1);
  EXPECT_EQ(data::VELMS.GetString(data::vel::ITEM), "Widget");
  EXPECT_EQ(data::VELMS.GetNumber(data::vel::UNITS), 1);
  EXPECT_EQ(data::VELMS.GetNumber(data::vel::SELL_PRICE), 1250);
  EXPECT_EQ(data::VELMS.GetNumber(data::vel::TOT_VALUE), 1250);
  EXPECT_EQ(data::VELMS.GetNumber(data::vel::DATE_PURCHAS), rt::ProgramNow().date);
  EXPECT_EQ(ItemTableTotals(), (velm::ItemTotals{1, 1250}));
}

TEST_F(ItemTableTest, TableShowsTheAddedItemHighlightedWithItsTotals) {
  AddItem("Apple", 2, 300);
  EXPECT_FALSE(RunOn("{Ins}{+600}Banana{Enter}{Enter}{Enter}{CtrlEnd}4{Enter}2.00{CtrlEnter}{Esc}",
                     ITEM_TBL));
  EXPECT_NE(Shown(6).find("Banana"), std::string::npos) << Shown(6);
  EXPECT_EQ(term.shown().at(6, 10).attr, rt::Attr(rt::kBlack, rt::kLightGrey)) << "highlighted";
  EXPECT_NE(Shown(24).find("     6"), std::string::npos) << Shown(24);
  EXPECT_NE(Shown(24).find("$      14.00"), std::string::npos) << Shown(24);
  EXPECT_EQ(ItemTableTotals(), (velm::ItemTotals{6, 1400}));
}

TEST_F(ItemTableTest, RowsShowTheirColumnsInPlace) {
  AddItem("Apple", 1234, 123456, "AB-1234567");
  EXPECT_FALSE(RunOn("", ITEM_TBL));
  const rt::ScreenBuffer& s = term.shown();
  auto text = [&s](int col, int width) {
    std::string t;
    for (int c = col; c < col + width; ++c) t += static_cast<char>(s.at(5, c).ch);
    return t;
  };
  EXPECT_EQ(text(3, 31), " Apple" + std::string(25, ' '));
  for (int col : {34, 45, 49, 56, 64}) EXPECT_EQ(s.at(5, col).ch, 179) << col;
  EXPECT_EQ(text(36, 9), "AB-12345 ");
  EXPECT_EQ(text(57, 5), "1,234");
  EXPECT_EQ(text(66, 10), "  1,234.56");
}

// The item column is 30 characters from column 3: a blank and the name's
// first 29, column 33 blank before the separator; leading blanks stay.
TEST_F(ItemTableTest, TheItemColumnShowsTheNamesFirst29Characters) {
  const std::string thirty = "Victorian mahogany writing box";  // 30 characters
  AddItem(thirty);
  AddItem("   Spacey");
  EXPECT_FALSE(RunOn("", ITEM_TBL));
  for (int row : {5, 6}) {
    const std::string cols(Shown(row).substr(2, 31));
    EXPECT_EQ(cols, row == 5 ? "    Spacey" + std::string(21, ' ') : " " + thirty.substr(0, 29) + " ")
        << row;
    EXPECT_EQ(term.shown().at(row, 34).ch, 179) << row;
  }
}

// What went wrong before: the totals were added from the formatted value
// column, which drops a sign and cannot hold 10,000,000.00 or more.
TEST_F(ItemTableTest, TotalsKeepSignsAndValuesTooWideForTheColumn) {
  AddItem("Big", 20000, 100000000);  // 20,000 x 1,000,000.00
  const int64_t neg = AddItem("Neg", 4, 200);
  data::VELMS.SetString(data::vel::DESC, "returned");
  ASSERT_TRUE(data::VELMS.Put());
  // Neg goes to -3 units; its row is painted again and added back.
  ASSERT_TRUE(RunOn("{Down}{Enter}{Enter}{Enter}{Enter}{CtrlEnd}-3{CtrlEnter}{Esc}{Esc}", ITEM_TBL));
  ASSERT_TRUE(data::VELMS.Get(neg));
  EXPECT_EQ(data::VELMS.GetNumber(data::vel::UNITS), -3);
  EXPECT_EQ(ItemTableTotals(), (velm::ItemTotals{19997, 2000000000000 - 600}));
  EXPECT_EQ(ItemTableTotals(), FileSums());
}

struct TotalsCase {
  const char* keys;
  velm::ItemTotals expected;
  int64_t records;
};

TEST_F(ItemTableTest, TotalsFollowChangesDeletesAndCancels) {
  // Apple 2 x 1.00, Banana 3 x 2.00.
  const TotalsCase cases[] = {
      {"{Enter}{Enter}{Enter}{Enter}{CtrlEnd}5{CtrlEnter}{Esc}{Esc}", {8, 1100}, 2},
      {"{Del}{Enter}{Esc}", {3, 600}, 1},
      {"{Del}{+600}x{Esc}{Esc}", {5, 800}, 2},
      {"{Enter}{+600}Zed{CtrlEsc}{Esc}", {5, 800}, 2},
      {"{Enter}{Esc}{Esc}", {5, 800}, 2},
      {"{Enter}{CtrlEsc}ba{+600}{Esc}", {5, 800}, 2},
      {"{Down}{Enter}{Enter}{Enter}{Enter}{CtrlEnd}0{Enter}{CtrlEnd}{CtrlEnter}{Esc}{Esc}",
       {3, 200}, 2},  // no description: 0 units become 1
  };
  for (const TotalsCase& c : cases) {
    for (rt::KeyedFile* f : Files()) f->Close();
    std::filesystem::remove(dir_ + "/VELMS.DAT");
    data::VELMS.Create();
    AddItem("Apple", 2, 100);
    AddItem("Banana", 3, 200);
    ASSERT_TRUE(RunOn(c.keys, ITEM_TBL)) << c.keys;
    EXPECT_EQ(term.keys_left(), 0u) << c.keys;
    EXPECT_EQ(ItemTableTotals(), c.expected) << c.keys;
    EXPECT_EQ(FileSums(), c.expected) << c.keys;
    EXPECT_EQ(data::VELMS.Records(), c.records) << c.keys;
  }
}

TEST_F(ItemTableTest, DeletePromptWaitsForEnter) {
  AddItem("Apple");
  EXPECT_FALSE(RunOn("{Del}", ITEM_TBL));
  EXPECT_NE(Shown(2).find("Press Enter to Delete"), std::string::npos) << Shown(2);
  const rt::CursorState& cursor = term.shown().cursor;
  EXPECT_TRUE(cursor.visible) << "the prompt waits with the cursor at its place";
  EXPECT_EQ(std::pair(cursor.row, cursor.col), std::pair(18, 15));
  beeps.clear();
  ASSERT_TRUE(RunOn("{Del}{+600}x{Up}{Esc}{Esc}", ITEM_TBL));
  EXPECT_EQ(beeps.size(), 1u) << "x beeps, Up asks again";
  EXPECT_EQ(data::VELMS.Records(), 1);
}

TEST_F(ItemTableTest, DeletingTheLastItemOffersAnAddAndClosesWhenNoneIsMade) {
  AddItem("Apple");
  ASSERT_TRUE(RunOn("{Del}{Enter}{Esc}", ITEM_TBL)) << "the Esc left the add form";
  EXPECT_EQ(data::VELMS.Records(), 0);
  EXPECT_EQ(velm::ACTION, velm::kNoAction);
}

// What went wrong before: continuing from the stop box after a failed
// rewrite counted the record as written, and the totals lost the item.
TEST_F(ItemTableTest, FailedRewriteKeepsTheFormOpenAndTheTotals) {
  AddItem("Apple", 2, 100);
  const int64_t banana = AddItem("Banana", 3, 200);
  // F3 in the form takes the record away under it.
  velm::Links().INV_SHOW = [banana] {
    const rt::KeyedFile::Saved buffer = data::VELMS.Save();
    data::VELMS.Get(banana);
    data::VELMS.Delete();
    data::VELMS.Restore(buffer);
  };
  EXPECT_FALSE(RunOn("{Down}{Enter}{F3}{CtrlEnter}{Esc}{Enter}", ITEM_TBL));
  EXPECT_NE(Shown(2).find("RECORD NOT AVAILABLE"), std::string::npos) << Shown(2);
  EXPECT_EQ(velm::ACTION, velm::kChange);
  EXPECT_NE(Shown(5).find("Banana"), std::string::npos) << "edits kept: " << Shown(5);
}

// What went wrong before: a rewrite landed on whatever record of the file
// was read last, here by a procedure called from the form.
TEST_F(ItemTableTest, RewriteLandsOnTheRecordTheFormWasEnteredWith) {
  const int64_t apple = AddItem("Apple", 2, 100);
  const int64_t banana = AddItem("Banana", 3, 200);
  velm::Links().INV_SHOW = [apple] {
    const std::vector<uint8_t> edited = data::VELMS.Save().buffer;
    data::VELMS.Get(apple);
    data::VELMS.Restore({edited, data::VELMS.Pointer()});
  };
  ASSERT_TRUE(RunOn("{Down}{Enter}{Enter}{Enter}{Enter}{CtrlEnd}7{F3}{CtrlEnter}{Esc}{Esc}",
                    ITEM_TBL));
  Read(apple);
  EXPECT_EQ(data::VELMS.GetNumber(data::vel::UNITS), 2);
  Read(banana);
  EXPECT_EQ(data::VELMS.GetNumber(data::vel::UNITS), 7);
  EXPECT_EQ(ItemTableTotals(), FileSums());
}

TEST_F(ItemTableTest, RandomKeysKeepTheTotalsEqualToTheFile) {
  rt::SetExitHandler([](int code) { throw code; });
  std::mt19937 random(20241231);
  for (int i = 0; i < 200; ++i)
    AddItem("Item " + std::to_string(random() % 1000), static_cast<int>(random() % 20),
            static_cast<int64_t>(random() % 100000));
  int checks = 0;
  velm::Links().HLP_TBL = [&] {
    ++checks;
    ASSERT_EQ(ItemTableTotals(), FileSums());
  };
  static const char* kKeys[] = {"{Down}", "{Up}", "{PgDn}", "{PgUp}", "{CtrlPgDn}", "{CtrlPgUp}",
                                "{Home}", "{End}", "{Tab}", "{Ins}", "{Enter}", "{Del}",
                                "{CtrlEnter}", "{CtrlEsc}", "{Esc}", "{Bksp}", "{F1}", "{F1}",
                                "{CtrlEnd}", "{Left}", "{+600}", "i", "t", "e", "m", " ", "3",
                                "7", "0", "."};
  std::string script;
  for (int i = 0; i < 4000; ++i) script += kKeys[random() % std::size(kKeys)];
  Type(script);
  try {
    for (;;) {
      ITEM_TBL();
      ASSERT_EQ(ItemTableTotals(), FileSums());
    }
  } catch (const rt::HeadlessTerminal::ScriptEnded&) {
  }
  rt::SetExitHandler(nullptr);
  EXPECT_GT(checks, 50);
}

}  // namespace
}  // namespace velm_test
