// The inventory table, its form and the query report over a data file that
// fails under them: a write that fails, a page or record that is damaged.
#include <gtest/gtest.h>

#include "main/inventory/item_tbl.h"
#include "rt/keyed_file_fault.h"
#include "fixtures/report/data_folder.h"
#include "main/inventory/item_q1f.h"
#include "support/damaged_file.h"
#include "support/item_fixture.h"
#include "support/main_fixture.h"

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

struct DamageCase {
  const char* what;
  std::function<void(const std::string& path)> damage;
  const char* keys;      // an Enter for each stop box, then Esc if the table waits
  bool rows_before_it;  // the first page shows the records read before the damage
};

// What went wrong before: a read error inside a scan counted as the end of
// the file. A damaged data page showed part of the items and totals from
// part of the file; a damaged index page opened the empty "Record will be
// Added" form as if there were no items; a value out of range showed wrapped.
TEST_F(ItemTableFaultTest, DamagedFileStopsWithTheFileNamedAndNoEmptyForm) {
  const DamageCase cases[] = {
      {"data page", [](const std::string& p) { damage::ZeroPage(p, damage::FirstLeaf(p, damage::RootPage(p, "VELMS"))); },
       "{Enter}{Enter}", false},
      {"index page",
       [](const std::string& p) { damage::ZeroPage(p, damage::FirstLeaf(p, damage::RootPage(p, "ITEM_KEY"))); },
       "{Enter}", false},
      {"units out of range", [](const std::string& p) { damage::Exec(p, "UPDATE VELMS SET UNITS = 99999999999 WHERE POSITION = 5"); },
       "{Enter}{Enter}{Esc}", true},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.what);
    for (rt::KeyedFile* f : Files()) f->Close();
    std::filesystem::remove(dir_ + "/VELMS.DAT");
    ASSERT_TRUE(data::VELMS.Create());
    for (int i = 0; i < 300; ++i) AddItem("Item " + std::to_string(1000 + i), 2, 100);
    data::VELMS.Close();
    c.damage(dir_ + "/VELMS.DAT");

    ScreenRecorder recorder(&term);
    rt::InstallTerminal(&recorder);
    rt::SetExitHandler([](int code) { throw Exited{code}; });
    int exit_code = 0;
    bool left = false;
    try {
      left = RunOn(c.keys, ITEM_TBL);
    } catch (const Exited& e) {
      exit_code = e.code;
    }
    rt::SetExitHandler(nullptr);
    rt::InstallTerminal(&term);
    EXPECT_TRUE(left);
    EXPECT_EQ(exit_code, 0);
    EXPECT_EQ(term.keys_left(), 0u);
    bool stopped = false, empty_form = false, rows = false, totals = false;
    for (const rt::ScreenBuffer& s : recorder.presented) {
      stopped = stopped || Holds(s, "Reading VELMS");
      empty_form = empty_form || Holds(s, "Record will be Added");
      rows = rows || Holds(s, "Item 1003");
      totals = totals || (Holds(s, "Units") && Cells(s, 24, 10, 6) != "      ");
    }
    EXPECT_TRUE(stopped);
    EXPECT_FALSE(empty_form);
    EXPECT_FALSE(totals) << "totals from part of the file";
    EXPECT_EQ(rows, c.rows_before_it) << "the rows read before the damage stay";
  }
}

}  // namespace
}  // namespace velm_test

namespace velm {
namespace {

class QueryReportFaultTest : public report_fixture::DataFolderTest {
 protected:
  QueryReportFaultTest() { rt::InstallFileFaults(&faults); }
  ~QueryReportFaultTest() override { rt::InstallFileFaults(nullptr); }
  rt::FakeFileFaults faults;
};

// What went wrong before: a read error ended the query report as if the
// file had ended, with totals over the part read.
TEST_F(QueryReportFaultTest, ReadErrorFailsTheReportWithTheFileNamed) {
  for (int i = 0; i < 30; ++i) {
    data::VELMS.Clear();
    data::VELMS.SetString(data::vel::ITEM, "Bear " + std::to_string(i));
    ASSERT_TRUE(data::VELMS.Add());
  }
  ASSERT_TRUE(data::VELM_CTL.Get(1));
  data::VELM_CTL.SetString(data::ctl::DEVICE, "TEMP.TXT");
  data::VELM_CTL.SetNumber(data::ctl::YEAR_TO, 9999);
  data::VELM_CTL.SetNumber(data::ctl::PRICE_TO, 99999999);
  faults.FailNext("VELMS.DAT", rt::FileOp::kScan, rt::kErrDataFile);
  Type("{Enter}");
  VELM_Q1R();
  EXPECT_EQ(faults.fired, 1);
  EXPECT_NE(term.shown().Text(rt::kFullScreen).find("Error: DATA FILE ERROR Reading VELMS"), std::string::npos)
      << term.shown().Text(rt::kFullScreen);
  std::ifstream printed(folder_ + "/TEMP.TXT");
  std::string text((std::istreambuf_iterator<char>(printed)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text.find("Total"), std::string::npos) << text;
}

}  // namespace
}  // namespace velm
