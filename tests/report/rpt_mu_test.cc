#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pattern/globals.h"
#include "report/links.h"
#include "report/velm_rpt.h"
#include "support/report_fixture.h"

namespace velm_test {
namespace {

using velm::rpt::ReportLinks;

class ReportMenuTest : public ReportProgramTest {
 public:
  ReportMenuTest() {
    WriteReportControl();
    velm::WORK_DATE = 0;
    velm::ONCE_FLAG = " ";
    velm::RPT_DEVICE = "PRN";
  }
  // The last screen presented with the menu on it.
  const rt::ScreenBuffer& MenuAsLastShown() const {
    for (auto s = recorder.presented.rbegin(); s != recorder.presented.rend(); ++s)
      if (Holds(*s, " REPORT  MENU ")) return *s;
    return recorder.presented.back();
  }
};

// Each entry's own first character moves the highlight there and Enter runs
// it through the links; the menu comes back after each, and an Esc pressed
// on the menu ends the program.
TEST_F(ReportMenuTest, EveryEntryRunsItsLinkedProcedure) {
  struct Case {
    char key;
    velm::rpt::Procedure ReportLinks::*link;
    const char* name;
  };
  const std::vector<Case> cases = {
      {'1', &ReportLinks::DEVICE, "DEVICE"},       {'2', &ReportLinks::ITEM_RPT1, "ITEM_RPT1"},
      {'3', &ReportLinks::ITEM_SLCT, "ITEM_SLCT"}, {'4', &ReportLinks::ITEM_TAG, "ITEM_TAG"},
      {'5', &ReportLinks::ITEM_RPT2, "ITEM_RPT2"}, {'6', &ReportLinks::INV_RPT1, "INV_RPT1"},
      {'7', &ReportLinks::INV_RPT2, "INV_RPT2"},   {'8', &ReportLinks::NOTE_RPT, "NOTE_RPT"},
      {'9', &ReportLinks::COR_MU, "COR_MU"},       {'c', &ReportLinks::COR_TBL, "COR_TBL"},
      {'D', &ReportLinks::CON_TAG, "CON_TAG"},     {'e', &ReportLinks::RPT_LBL1, "RPT_LBL1"},
      {'F', &ReportLinks::CON_RPT, "CON_RPT"},     {'g', &ReportLinks::RPT_TTL, "RPT_TTL"},
  };
  std::string keys;
  std::vector<std::string> want;
  for (const Case& c : cases) {
    Record(c.link, c.name);
    keys += std::string(1, c.key) + "{Enter}";
    want.push_back(c.name);
  }
  ASSERT_TRUE(RunOn(keys + "{+10}{Esc}", velm::rpt::VELM_RPT));
  EXPECT_EQ(calls, want);
  ASSERT_FALSE(recorder.presented.empty());
  const rt::ScreenBuffer& menu = MenuAsLastShown();
  EXPECT_EQ(Cells(menu, 1, 34, 14), " REPORT  MENU ");
  EXPECT_EQ(Cells(menu, 23, 35, 17), "  SEND TO FILE   ");
  EXPECT_EQ(velm::RPT_DEVICE, "TEMP.TXT");
  EXPECT_EQ(velm::RPT_TITLE.substr(0, 18), "NORTHFIELD TRADING");
}

}  // namespace
}  // namespace velm_test
