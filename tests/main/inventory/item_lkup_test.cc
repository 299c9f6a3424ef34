/*
 * Runs the item lookup with scripted keys over a small inventory file and checks what it hands
 * back through ACTION, the VELMS buffer, LABEL1_LINE1 and ITEM_QUERY. ACTION is also an input, so
 * each test sets it before the call: with kPick the label is left alone, with kChange the chosen
 * name is copied out.
 */
#include "main/inventory/item_lkup.h"

#include <gtest/gtest.h>

#include "support/item_fixture.h"

namespace velm_test {
namespace {

class ItemLookupTest : public InventoryTest {
 protected:
  ItemLookupTest() {
    for (const char* n : {"Apple", "Banana split with a very long name", "Cherry"}) AddItem(n);
  }
};

TEST_F(ItemLookupTest, LookupModePicksWithoutCopying) {
  data::VELMS.Clear();
  data::VELMS.ForgetCurrent();
  // The list opens at the first name from "ba" on, whatever the case, so Enter alone picks the
  // banana and not "Apple".
  data::VELMS.SetString(data::vel::ITEM, "ba");
  velm::LABEL1_LINE1 = "before";
  velm::ACTION = velm::kPick;
  ASSERT_TRUE(RunOn("{Enter}", velm::ITEM_LKUP));
  EXPECT_EQ(velm::ACTION, velm::kNoAction);
  EXPECT_EQ(data::VELMS.GetString(data::vel::ITEM), "Banana split with a very long");
  EXPECT_EQ(velm::LABEL1_LINE1, "before");
}

TEST_F(ItemLookupTest, ReturnKeysCopyTheItemName) {
  const struct {
    const char* keys;
    int16_t action;
    const char* label;
    const char* query;
  } cases[] = {
      {"{Down}{Enter}", velm::kChange, "Banana split with a very lon", "Banana split with a very"},
      {"{CtrlEnter}", velm::kChange, "Apple", "Apple"},
      {"{Down}{Down}{Del}", velm::kDelete, "Cherry", "Cherry"},
      {"{Ins}", velm::kAdd, "", ""},
  };
  // The 34-character name comes back as 28 characters in the label and 24 in the query. The {Ins}
  // case follows "Cherry", so its empty texts show that both are cleared, not just left unset.
  for (const auto& c : cases) {
    velm::ACTION = velm::kChange;  // as the query form calls it
    ASSERT_TRUE(RunOn(c.keys, velm::ITEM_LKUP)) << c.keys;
    EXPECT_EQ(velm::ACTION, c.action) << c.keys;
    EXPECT_EQ(velm::LABEL1_LINE1, c.label) << c.keys;
    EXPECT_EQ(data::VELM_CTL.GetString(data::ctl::ITEM_QUERY), c.query) << c.keys;
  }
}

// A row is the name left-justified in 20 characters, a blank and the first
// 7 characters of the item number.
TEST_F(ItemLookupTest, RowsShowTheNameLeftJustified) {
  AddItem("   Spacey", 1, 0, "AB-123456");
  velm::ACTION = velm::kChange;
  EXPECT_FALSE(RunOn("", velm::ITEM_LKUP));
  // The box is placed by the last output: the rows start where "Apple" does.
  int top = 1;
  while (top < 25 && Shown(top + 1).find("Apple") == std::string::npos) ++top;
  // The loop stops one row above "Apple", on the "Spacey" row, whose leading blanks sort it first.
  // The 28 columns are 20 + 1 + 7.
  const size_t left = Shown(top + 1).find("Apple");
  std::vector<std::string> rows;
  for (int row = top; row <= top + 3; ++row) rows.push_back(Shown(row).substr(left, 28));
  EXPECT_EQ(rows, (std::vector<std::string>{"Spacey               AB-1234", "Apple" + std::string(23, ' '),
                                            "Banana split with a  " + std::string(7, ' '),
                                            "Cherry" + std::string(22, ' ')}));
}

TEST_F(ItemLookupTest, EmptyFileReturnsAnAddAtOnce) {
  // The fixture has already added three items, so the file is closed, removed and created again to
  // be empty.
  data::VELMS.Close();
  std::filesystem::remove(dir_ + "/VELMS.DAT");
  data::VELMS.Create();
  velm::ACTION = velm::kChange;
  // No key is queued, so a true result means the lookup returned without waiting for one.
  ASSERT_TRUE(RunOn("", velm::ITEM_LKUP));
  EXPECT_EQ(velm::ACTION, velm::kAdd);
  EXPECT_EQ(data::VELM_CTL.GetString(data::ctl::ITEM_QUERY), "");
}

}  // namespace
}  // namespace velm_test
