#include "main/invoices/con_slct.h"

#include <gtest/gtest.h>

#include <string>

#include "data/layouts.h"
#include "pattern/globals.h"
#include "rt/keyboard.h"
#include "support/main_fixture.h"

namespace velm_test {
namespace {

class MainCustomerChoiceTest : public MainProgramTest {
 public:
  MainCustomerChoiceTest() {
    EXPECT_TRUE(data::INVOICE.Create(true)) << data::INVOICE.error_text();
    for (int64_t no : {7, 12, 15}) {
      data::INVOICE.Clear();
      data::INVOICE.SetNumber(data::inv::INV_NO, no);
      data::INVOICE.SetString(data::inv::SOLD_TO, "  Customer " + std::to_string(no));
      EXPECT_TRUE(data::INVOICE.Add()) << data::INVOICE.error_text();
    }
    velm::PASS_TEXT = "before";
    velm::PASS_INV_NO = "99";
    velm::ACTION = velm::kNoAction;
    rt::SetLastKey(rt::kEnter);
  }
};

// The main program's copy differs in its list and its locator on the
// number; it returns what the report program's does.
TEST_F(MainCustomerChoiceTest, LocatorOnTheNumberAndTheSameReturns) {
  ASSERT_TRUE(RunOn("12{+600}{Enter}", velm::CON_SLCT));
  EXPECT_EQ(velm::ACTION, velm::kChange);
  EXPECT_EQ(velm::PASS_TEXT, "  Customer 12");
  EXPECT_EQ(velm::PASS_INV_NO, "12");
  EXPECT_EQ(beeps, (std::vector<rt_test::BeepHeard>{{450, 10}}));
  // The page moved to the number typed; names without their leading blanks.
  EXPECT_EQ(Cells(recorder.waits.front(), 7, 16, 29), "Customer 12                12");
  ASSERT_TRUE(RunOn("{Ins}", velm::CON_SLCT));
  EXPECT_EQ(velm::ACTION, velm::kAdd);
  EXPECT_EQ(velm::PASS_INV_NO, "16");
}

// It leaves without a wait when the last key read is Esc.
TEST_F(MainCustomerChoiceTest, LeavesAtOnceAfterAnEsc) {
  rt::SetLastKey(rt::kEsc);
  ASSERT_TRUE(RunOn("", velm::CON_SLCT));
  EXPECT_TRUE(recorder.waits.empty());
  EXPECT_TRUE(velm::CustomerChoiceCancelled());
  EXPECT_EQ(velm::ACTION, velm::kNoAction);
  EXPECT_EQ(velm::PASS_TEXT, "before");
}

}  // namespace
}  // namespace velm_test
