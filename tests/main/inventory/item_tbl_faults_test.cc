// The inventory table and its form when a write fails under them.
#include <gtest/gtest.h>

#include "main/inventory/item_tbl.h"
#include "rt/keyed_file_fault.h"
#include "support/item_fixture.h"

namespace velm_test {
namespace {

using velm::ITEM_TBL;
using velm::ItemTableTotals;

struct FailedWriteCase {
  rt::FileOp op;
  const char* to_write;  // keys up to the write
  const char* stop_text;
  int16_t action;
  int first_row;  // where the form waits afterwards (0: the delete prompt)
};

class ItemTableFaultTest : public InventoryTest {
 protected:
  ItemTableFaultTest() { rt::InstallFileFaults(&faults); }
  ~ItemTableFaultTest() override { rt::InstallFileFaults(nullptr); }
  rt::FakeFileFaults faults;
};

// What no test reached before: a write failing with an error other than a
// duplicate key. The stop box names it; after Enter the record is not
// written, the form waits in its first field with the error as its message,
// ACTION is the one the form was called with, and the totals stand.
TEST_F(ItemTableFaultTest, FailedWriteShowsTheStopBoxAndWritesNothing) {
  const FailedWriteCase cases[] = {
      {rt::FileOp::kAdd, "{Ins}{+600}Cherry{Enter}{Enter}{Enter}{CtrlEnd}4{Enter}2.00{CtrlEnter}{Esc}",
       "Error: DISK FULL Adding to VELMS", velm::kAdd, 5},
      {rt::FileOp::kPut, "{Enter}{Enter}{Enter}{Enter}{CtrlEnd}7{CtrlEnter}{Esc}",
       "Error: DATA FILE ERROR Changing VELMS", velm::kChange, 5},
      {rt::FileOp::kDelete, "{Del}{Enter}", "Error: DATA FILE ERROR Deleting from VELMS", velm::kDelete, 0},
  };
  for (const FailedWriteCase& c : cases) {
    SCOPED_TRACE(c.stop_text);
    for (rt::KeyedFile* f : Files()) f->Close();
    std::filesystem::remove(dir_ + "/VELMS.DAT");
    ASSERT_TRUE(data::VELMS.Create());
    AddItem("Apple", 2, 100);
    AddItem("Banana", 3, 200);
    const velm::ItemTotals before{5, 800};
    const int error = c.op == rt::FileOp::kAdd ? rt::kErrDiskFull : rt::kErrDataFile;

    faults = {};
    faults.FailNext("VELMS.DAT", c.op, error);
    EXPECT_FALSE(RunOn(c.to_write, ITEM_TBL));
    EXPECT_EQ(faults.fired, 1);
    std::string box;
    for (int row = 1; row <= 25; ++row) box += Shown(row);
    EXPECT_NE(box.find(c.stop_text), std::string::npos) << box;

    faults = {};
    faults.FailNext("VELMS.DAT", c.op, error);
    EXPECT_FALSE(RunOn(std::string(c.to_write) + "{Enter}", ITEM_TBL));
    EXPECT_NE(Shown(2).find(rt::FileErrorText(error)), std::string::npos) << Shown(2);
    if (c.first_row) {
      EXPECT_EQ(term.shown().cursor.row, c.first_row);
    }
    EXPECT_EQ(velm::ACTION, c.action);
    EXPECT_EQ(ItemTableTotals(), before);
    EXPECT_EQ(FileSums(), before);
    EXPECT_EQ(data::VELMS.Records(), 2);
  }
}

}  // namespace
}  // namespace velm_test
