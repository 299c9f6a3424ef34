/*
 * Drives the inventory screens of the real program by keystrokes and checks both what the pane
 * shows and what VELMS.DAT holds. The fixture leaves each test at the main menu, from where Enter
 * opens the inventory. With no records the program goes straight to the add form, and both tests
 * start from that.
 */
#include <gtest/gtest.h>

#include <string>

#include "e2e/e2e_fixture.h"

namespace velm_test {
namespace {

constexpr const char* kTable = "-   INVENTORY   -";
constexpr const char* kAdding = "Record will be Added";

class InventoryE2e : public MainProgramE2e {
 public:
  void SetUp() override {
    MainProgramE2e::SetUp();
    // A skip in the base SetUp returns from that function alone; without this check StartAtMenu
    // would run with no tmux to start.
    if (IsSkipped()) return;
    StartAtMenu();
  }
  // Units, price, value and purchase date of an item as stored.
  std::vector<std::string> Stored(const std::string& item) {
    // Amounts are formatted to two decimals so that they compare as exact text. An item not on
    // file gives an empty vector.
    return QueryRow("VELMS.DAT",
                    "SELECT UNITS, printf('%.2f', SELL_PRICE), printf('%.2f', TOT_VALUE), "
                    "DATE_PURCHAS FROM VELMS WHERE rtrim(ITEM) = '" + item + "'");
  }
};

TEST_F(InventoryE2e, ItemsAddedByKeysShowHighlightedWithTotalsAndAreStoredWithDefaults) {
  tmux_->SendKeys({"Enter"});
  ASSERT_TRUE(tmux_->WaitFor(kAdding)) << tmux_->Capture();
  EXPECT_EQ(tmux_->Capture().find(kTable), std::string::npos) << "an empty file opens the form";
  EXPECT_NE(Row(6).find("Units Onhand :    1"), std::string::npos) << Row(6);

  // Every field passed with Enter: units stay 1, the date becomes today's.
  Fill({"Silver Dollar", "", "sd-1", "", "12.50", "", "", "", "", "", "", ""});
  // The twelve Enters above end in the memo editor, and its Esc is what writes the record.
  ASSERT_NO_FATAL_FAILURE(EscFromEditor(18, 15, kTable));
  EXPECT_TRUE(tmux_->WaitFor("Units     1")) << Row(24);
  EXPECT_NE(Row(24).find("Inventory Value $      12.50"), std::string::npos) << Row(24);
  EXPECT_NE(Row(5).find("Silver Dollar"), std::string::npos) << tmux_->Capture();
  // With one item on file, row 6 lies below the last record and gives the colours without the bar.
  const std::string plain = ColoursAt(6, 4);
  std::string highlight;
  EXPECT_TRUE(Eventually([&] {
    highlight = ColoursAt(5, 4);
    return highlight != plain;
  })) << "the new item's row is highlighted: " << plain;

  // A second item through a Ctrl+Enter run from the purchase date, which was
  // typed; it sorts first and takes the highlight.
  tmux_->SendKeys({"Insert"});
  ASSERT_TRUE(tmux_->WaitFor(kAdding)) << tmux_->Capture();
  Fill({"Gold Eagle", "", "ge-7"});
  // Clears the units field, which already holds the default 1, before 3 is typed.
  tmux_->SendKeys({"C-End"});
  Fill({"3", "1250", "", "1921", "", ""});
  tmux_->SendText("03/15/24");
  tmux_->SendBytes("\n");
  ASSERT_NO_FATAL_FAILURE(EscFromEditor(18, 15, kTable));
  EXPECT_TRUE(tmux_->WaitFor("Units     4")) << Row(24);
  // 1 x 12.50 + 3 x 1,250.00 = 3,762.50, and the units add up to 1 + 3 = 4.
  EXPECT_NE(Row(24).find("Inventory Value $   3,762.50"), std::string::npos) << Row(24);
  EXPECT_NE(Row(5).find("Gold Eagle"), std::string::npos) << tmux_->Capture();
  EXPECT_NE(Row(6).find("Silver Dollar"), std::string::npos) << tmux_->Capture();
  EXPECT_TRUE(Eventually([&] { return ColoursAt(5, 4) == highlight; }));
  EXPECT_EQ(ColoursAt(6, 4), plain);

  EXPECT_EQ(Stored("Silver Dollar"),
            (std::vector<std::string>{"1", "12.50", "12.50", std::to_string(Today())}));
  EXPECT_EQ(Stored("Gold Eagle"), (std::vector<std::string>{"3", "1250.00", "3750.00",
                                                            std::to_string(rt::StandardDate(2024, 3, 15))}));
  // POSITION order lists the records as they were added, so SD-1 comes first although the table
  // shows Gold Eagle on top. The numbers typed in small letters are stored as capitals, and a year
  // passed with Enter is stored as 0.
  EXPECT_EQ(QueryRow("VELMS.DAT", "SELECT group_concat(rtrim(ITEM_NO) || '/' || YEAR, ' ') "
                                  "FROM (SELECT * FROM VELMS ORDER BY POSITION)"),
            std::vector<std::string>{"SD-1/0 GE-7/1921"});
}

TEST_F(InventoryE2e, EmptyFileWithNothingAddedGoesBackToTheMenu) {
  tmux_->SendKeys({"Enter"});
  ASSERT_TRUE(tmux_->WaitFor(kAdding)) << tmux_->Capture();
  tmux_->SendKeys({"Escape"});
  EXPECT_TRUE(tmux_->WaitFor("MAIN MENU")) << tmux_->Capture();
  // QueryInt gives -1 when the query fails, so 0 also proves that the file and its table exist.
  EXPECT_EQ(QueryInt("VELMS.DAT", "SELECT count(*) FROM VELMS"), 0);
}

}  // namespace
}  // namespace velm_test
