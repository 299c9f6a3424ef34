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
  data::VELMS.Get(0);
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
  for (const auto& c : cases) {
    velm::ACTION = velm::kChange;  // as the query form calls it
    ASSERT_TRUE(RunOn(c.keys, velm::ITEM_LKUP)) << c.keys;
    EXPECT_EQ(velm::ACTION, c.action) << c.keys;
    EXPECT_EQ(velm::LABEL1_LINE1, c.label) << c.keys;
    EXPECT_EQ(data::VELM_CTL.GetString(data::ctl::ITEM_QUERY), c.query) << c.keys;
  }
}

TEST_F(ItemLookupTest, EmptyFileReturnsAnAddAtOnce) {
  data::VELMS.Close();
  std::filesystem::remove(dir_ + "/VELMS.DAT");
  data::VELMS.Create();
  velm::ACTION = velm::kChange;
  ASSERT_TRUE(RunOn("", velm::ITEM_LKUP));
  EXPECT_EQ(velm::ACTION, velm::kAdd);
  EXPECT_EQ(data::VELM_CTL.GetString(data::ctl::ITEM_QUERY), "");
}

}  // namespace
}  // namespace velm_test
