#include "report/con_slct.h"

#include <gtest/gtest.h>

#include <string>

#include "rt/keyboard.h"
#include "rt/picture.h"
#include "support/invoice_report_fixture.h"

namespace velm_test {
namespace {

// The window stands at screen row 2, column 14; its rows start at window
// row 6, column 4.
constexpr int kFirstRow = 7, kRowCol = 17;

class CustomerChoiceTest : public InvoiceReportTest {
 public:
  std::string Row(int i) const { return Cells(recorder.waits.back(), kFirstRow + i - 1, kRowCol, 48); }
};

// Each way out of the table and what it leaves: a choice sets ACTION and
// the two texts and leaves its invoice in the buffer; Del deletes nothing;
// Ins hands on the number after the last invoice; a cancel keeps ACTION and
// the texts as they were, with the invoice highlighted last in the buffer.
TEST_F(CustomerChoiceTest, WhatEachWayOutLeaves) {
  struct Case {
    const char* keys;
    int16_t action;
    const char* pass_text;
    const char* pass_inv_no;
    int64_t buffer_no;
    bool cancelled;
  } cases[] = {
      {"{Enter}", velm::kChange, "  Harbor Coin Exchange", "7", 7, false},
      {"{Down}{CtrlEnter}", velm::kChange, "Lakeside Collectors Guild", "12", 12, false},
      {"{Down}{Down}{Del}", velm::kDelete, "Lakeside Collectors Guild", "15", 15, false},
      {"{Down}{Ins}", velm::kAdd, "", "16", 16, false},
      {"{Down}{+600}{Esc}", velm::kNoAction, "before", "99", 12, true},
      {"{Down}{Down}{+600}{CtrlEsc}", velm::kNoAction, "before", "99", 15, true},
  };
  AddCustomers();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    velm::ACTION = velm::kNoAction;
    velm::PASS_TEXT = "before";
    velm::PASS_INV_NO = "99";
    ASSERT_TRUE(RunOn(c.keys, velm::rpt::CON_SLCT));
    EXPECT_EQ(velm::ACTION, c.action);
    EXPECT_EQ(velm::PASS_TEXT, c.pass_text);
    EXPECT_EQ(velm::PASS_INV_NO, c.pass_inv_no);
    EXPECT_EQ(data::INVOICE.GetNumber(data::inv::INV_NO), c.buffer_no);
    EXPECT_EQ(velm::CustomerChoiceCancelled(), c.cancelled);
    EXPECT_EQ(data::INVOICE.Records(), 3);
  }
  // After Ins the buffer is blank but for the number, with no current record.
  ASSERT_TRUE(RunOn("{Ins}", velm::rpt::CON_SLCT));
  EXPECT_EQ(data::INVOICE.GetString(data::inv::SOLD_TO), "");
  EXPECT_EQ(data::INVOICE.GetNumber(data::inv::BALANCE), 0);
  EXPECT_EQ(data::INVOICE.Pointer(), 0);
}

// The rows: the sold-to name without its leading blanks in 14, the item,
// the balance with its sign, the number; the opening beep.
TEST_F(CustomerChoiceTest, RowsAndTitle) {
  AddCustomers();
  EXPECT_FALSE(RunOn("", velm::rpt::CON_SLCT));
  EXPECT_EQ(beeps, (std::vector<rt_test::BeepHeard>{{450, 8}}));
  EXPECT_EQ(Cells(recorder.waits.back(), 3, 15, 52), rt::Center("CUSTOMER/CONTACT CHOICES", 52));
  EXPECT_EQ(Row(1), " Harbor Coin Ex  bronze medal     12.00       7 ");
  EXPECT_EQ(Row(2), " Lakeside Colle  Silver Dolla     -4.50      12 ");
  EXPECT_EQ(Row(3), " Lakeside Colle  Ancient Roma  1,250.00      15 ");
  EXPECT_EQ(Row(4), std::string(48, ' '));
}

// With no invoice on file the table returns at once as after Ins.
TEST_F(CustomerChoiceTest, NoInvoiceIsAnAddOfNumberOne) {
  velm::PASS_TEXT = "before";
  ASSERT_TRUE(RunOn("", velm::rpt::CON_SLCT));
  EXPECT_EQ(velm::ACTION, velm::kAdd);
  EXPECT_EQ(velm::PASS_TEXT, "");
  EXPECT_EQ(velm::PASS_INV_NO, "1");
  EXPECT_FALSE(velm::CustomerChoiceCancelled());
}

// An Esc typed before the table first waits cancels it without a wait, and
// is taken, so that it backs out of this table only.
TEST_F(CustomerChoiceTest, EscTypedAheadIsTakenAndCancels) {
  AddCustomers();
  velm::ACTION = velm::kDelete;
  ASSERT_TRUE(RunOn("{Esc}", velm::rpt::CON_SLCT));
  EXPECT_TRUE(recorder.waits.empty());
  EXPECT_FALSE(rt::KeyWaiting());
  EXPECT_EQ(rt::LastKey(), rt::kEsc);
  EXPECT_TRUE(velm::CustomerChoiceCancelled());
  EXPECT_EQ(velm::ACTION, velm::kDelete);
  EXPECT_EQ(data::INVOICE.GetNumber(data::inv::INV_NO), 7);
}

}  // namespace
}  // namespace velm_test
