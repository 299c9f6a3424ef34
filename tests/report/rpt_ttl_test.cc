#include <gtest/gtest.h>

#include <string>

#include "data/layouts.h"
#include "pattern/globals.h"
#include "report/links.h"
#include "report/rpt_ttl.h"
#include "rt/date.h"
#include "rt/display.h"
#include "rt/picture.h"
#include "support/report_fixture.h"

namespace velm_test {
namespace {

using velm::rpt::ReportLinks;
namespace ctl = data::ctl;

class TitlesFormTest : public ReportProgramTest {
 public:
  TitlesFormTest() {
    WriteReportControl();
    EXPECT_TRUE(data::VELM_CTL.Open()) << data::VELM_CTL.error_text();
    velm::WORK_DATE = rt::StandardDate(2025, 3, 5);
    velm::RPT_TITLE = "OLD TITLE";
    velm::RPT_FOOTER = "OLD FOOTER";
    velm::ACTION = 0;
  }
  static std::string Trim(const std::string& s) { return s.substr(0, s.find_last_not_of(' ') + 1); }
  int64_t ControlRecords() { return data::VELM_CTL.Records(); }
  std::vector<rt::ScreenBuffer> seen;
};

// What went wrong before: a table that left ACTION at 1 or 3 made the form
// add a record or go straight to its delete prompt, where one Enter deleted
// control record 1 with the first letter, the modem settings and the query.
TEST_F(TitlesFormTest, StaleActionNeverAddsOrDeletes) {
  for (int16_t stale : {velm::kAdd, velm::kDelete, velm::kPick}) {
    SCOPED_TRACE(stale);
    velm::ACTION = stale;
    const std::string footer = "FOOTER " + std::to_string(stale);
    ASSERT_TRUE(RunOn("{Enter}{Enter}{CtrlEnd}" + footer + "{Enter}", velm::rpt::RPT_TTL));
    EXPECT_EQ(ControlRecords(), 3);
    EXPECT_EQ(Stored(1, ctl::RPT_FTR), footer);
    EXPECT_EQ(Stored(1, ctl::CORRES_NO), "1") << "letter 1 stays in record 1";
    EXPECT_EQ(Stored(1, ctl::RPT_TTL), "NORTHFIELD TRADING");
    EXPECT_EQ(velm::ACTION, stale) << "ACTION is left as found";
  }
}

TEST_F(TitlesFormTest, CompletedFieldsAreTheReportsCopiesAndTheFooterSaves) {
  ASSERT_TRUE(RunOn("{Enter}{CtrlEnd}SPRING SALE{Enter}{CtrlEnd}See you soon{Enter}",
                    velm::rpt::RPT_TTL));
  EXPECT_EQ(Stored(1, ctl::RPT_TTL), "SPRING SALE");
  EXPECT_EQ(Stored(1, ctl::RPT_FTR), "See you soon");
  EXPECT_EQ(Trim(velm::RPT_TITLE), "SPRING SALE");
  EXPECT_EQ(Trim(velm::RPT_FOOTER), "See you soon");
  EXPECT_EQ(Stored(3, ctl::DEVICE), "TEMP.TXT") << "record 3 untouched";
}

// Ctrl+Esc leaves the record; a title already completed stays for this
// run's reports.
TEST_F(TitlesFormTest, CtrlEscLeavesTheRecordAsItWas) {
  ASSERT_TRUE(RunOn("{Enter}{CtrlEnd}SPRING SALE{Enter}{CtrlEnd}Gone{CtrlEsc}",
                    velm::rpt::RPT_TTL));
  EXPECT_EQ(Stored(1, ctl::RPT_TTL), "NORTHFIELD TRADING");
  EXPECT_EQ(Stored(1, ctl::RPT_FTR), "Thank you for your business");
  EXPECT_EQ(Trim(velm::RPT_TITLE), "SPRING SALE");
  EXPECT_EQ(velm::RPT_FOOTER, "OLD FOOTER");
  ASSERT_TRUE(RunOn("{Esc}", velm::rpt::RPT_TTL)) << "Esc on the date leaves too";
  EXPECT_EQ(Stored(1, ctl::RPT_TTL), "NORTHFIELD TRADING");
}

// Ctrl+Enter on the date saves title and footer as they stand, and makes
// them the reports' copies; an emptied date comes back as today's.
TEST_F(TitlesFormTest, CtrlEnterOnTheEmptiedDateSavesAndDateBecomesToday) {
  ASSERT_TRUE(RunOn("{CtrlEnd}{CtrlEnter}", velm::rpt::RPT_TTL));
  EXPECT_EQ(velm::WORK_DATE, rt::StandardDate(2025, 1, 1));
  EXPECT_EQ(Trim(velm::RPT_TITLE), "NORTHFIELD TRADING");
  EXPECT_EQ(Trim(velm::RPT_FOOTER), "Thank you for your business");
  EXPECT_EQ(Stored(1, ctl::RPT_TTL), "NORTHFIELD TRADING");
}

TEST_F(TitlesFormTest, DateIsEditedAndShownAgainAsTodayWhenCleared) {
  velm::WORK_DATE = 0;
  velm::rpt::Links().HLP_TTLRPT = [this] { seen.push_back(rt::Screen()); };
  ASSERT_TRUE(RunOn("{F1}{CtrlEnd}{Enter}{Up}{F1}{CtrlEnd}040724{Enter}{CtrlEsc}",
                    velm::rpt::RPT_TTL));
  ASSERT_EQ(seen.size(), 2u);
  const std::string today = rt::FormatDate(rt::StandardDate(2025, 1, 1));
  EXPECT_TRUE(Holds(seen[0], "Report Date :" + today)) << "opened with no date set";
  EXPECT_TRUE(Holds(seen[1], "Report Date :" + today)) << "cleared, then Enter";
  EXPECT_TRUE(Holds(seen[0], "Enter Report Title:"));
  EXPECT_EQ(velm::WORK_DATE, rt::StandardDate(2024, 4, 7));
}

TEST_F(TitlesFormTest, F1AndCtrlVKeepActionAndTheField) {
  velm::ACTION = velm::kDelete;
  for (auto link : {&ReportLinks::HLP_TTLRPT, &ReportLinks::VIEWER})
    velm::rpt::Links().*link = [this] {
      velm::ACTION = 0;
      calls.push_back("called");
    };
  Type("{Enter}{F1}");
  term.Type(rt::Ctrl('V'));
  ASSERT_TRUE(RunOn("{CtrlEnd}KEPT{Enter}{Enter}", velm::rpt::RPT_TTL));
  EXPECT_EQ(calls.size(), 2u);
  EXPECT_EQ(Stored(1, ctl::RPT_TTL), "KEPT") << "back in the title field after each";
  EXPECT_EQ(velm::ACTION, velm::kDelete);
}

// A control record 1 that cannot be read opens no form, so nothing can be
// written over another record.
TEST_F(TitlesFormTest, UnreadableRecordOneOpensNothing) {
  ASSERT_TRUE(data::VELM_CTL.Get(1));
  ASSERT_TRUE(data::VELM_CTL.Delete());
  data::VELM_CTL.Get(3);
  ASSERT_TRUE(RunOn("", velm::rpt::RPT_TTL));
  EXPECT_EQ(beeps.size(), 1u);
  EXPECT_EQ(Stored(3, ctl::DEVICE), "TEMP.TXT");
  EXPECT_EQ(ControlRecords(), 2);
}

}  // namespace
}  // namespace velm_test
