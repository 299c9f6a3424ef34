#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "pattern/globals.h"
#include "report/links.h"
#include "report/rpt_mu.h"
#include "report/velm_rpt.h"
#include "rt/date.h"
#include "rt/display.h"
#include "rt/idle.h"
#include "rt/keys.h"
#include "support/report_fixture.h"

namespace velm_test {
namespace {

using rt_test::BeepHeard;
using velm::rpt::ReportLinks;

// The virtual clock's day.
int32_t Today() { return rt::StandardDate(2025, 1, 1); }

class ReportMenuTest : public ReportProgramTest {
 public:
  ReportMenuTest() {
    velm::WORK_DATE = 0;
    velm::ONCE_FLAG = " ";
    velm::RPT_DEVICE = "PRN";
    velm::ACTION = 0;
    unsetenv("VELM_CLOCK_OFFSET");
  }
  ~ReportMenuTest() override {
    unsetenv("VELM_CLOCK_OFFSET");
    rt::SetProgramClockOffsetSeconds(0);
  }
  // The last screen presented with the menu on it.
  const rt::ScreenBuffer& MenuAsLastShown() const {
    for (auto s = recorder.presented.rbegin(); s != recorder.presented.rend(); ++s)
      if (Holds(*s, " REPORT  MENU ")) return *s;
    return recorder.presented.back();
  }
  // Stands in for a link, noting its name and the screen and LETTER_NO as
  // the procedure found them.
  void Watch(velm::rpt::Procedure ReportLinks::*link, std::string name) {
    velm::rpt::Links().*link = [this, name] {
      calls.push_back(name);
      letters.push_back(velm::LETTER_NO);
      screens.push_back(rt::Screen());
    };
  }
  std::vector<int> letters;
  std::vector<rt::ScreenBuffer> screens;
};

// Each entry's own first character moves the highlight there and Enter runs
// it through the links; the menu comes back after each, and an Esc pressed
// on the menu ends the program.
TEST_F(ReportMenuTest, EveryEntryRunsItsLinkedProcedure) {
  WriteReportControl();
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
  const rt::ScreenBuffer& menu = MenuAsLastShown();
  EXPECT_EQ(Cells(menu, 1, 33, 16), "\xB4 REPORT  MENU \xC3");
  EXPECT_EQ(Cells(menu, 3, 1, 2), "\xB2\xB2") << "the background shows between the boxes";
  EXPECT_EQ(Cells(menu, 5, 44, 33), "  9> Correspondence #1     (d)   ");
  EXPECT_EQ(Cells(menu, 24, 35, 2), "F1");
  EXPECT_EQ(velm::RPT_DEVICE, "TEMP.TXT");
  EXPECT_EQ(velm::RPT_TITLE.substr(0, 18), "NORTHFIELD TRADING");
  EXPECT_EQ(velm::RPT_FOOTER.substr(0, 27), "Thank you for your business");
  EXPECT_EQ(velm::WORK_DATE, Today());
}

// The device line follows the stored default; only the printer brings the
// reminder, once per run.
TEST_F(ReportMenuTest, DeviceLineAndPrinterReminder) {
  struct Case {
    const char* device;
    const char* line;
    bool reminder;
  };
  for (const Case& c : {Case{"PRN", "REPORT TO PRINTER ", true},
                        Case{"VIEW", " VIEW ON SCREEN   ", false},
                        Case{"TEMP.TXT", "  SEND TO FILE    ", false},
                        Case{"LPT9", "                  ", false}}) {
    SCOPED_TRACE(c.device);
    WriteReportControl(c.device);
    velm::ONCE_FLAG = " ";
    beeps.clear();
    recorder.presented.clear();
    Watch(&ReportLinks::ITEM_RPT1, "ITEM_RPT1");
    ASSERT_TRUE(RunOn("2{Enter}{+10}{Esc}", velm::rpt::VELM_RPT));
    EXPECT_EQ(Cells(screens.back(), 23, 35, 18), c.line);
    bool shown = false;
    for (const rt::ScreenBuffer& s : recorder.presented) {
      if (!Holds(s, "THE PRINTER IS ONLINE..")) continue;
      shown = true;
      EXPECT_EQ(Cells(s, 19, 4, 36), " 8> Notes Report              (h)   ")
          << "the entries show beside the reminder";
      EXPECT_EQ(s.at(5, 4).attr, 0x9F) << "entry 1 highlighted from the start";
    }
    EXPECT_EQ(shown, c.reminder);
    const std::vector<BeepHeard> reminder = {{0, 100}, {300, 5}, {350, 7}, {0, 100}, {350, 7},
                                             {0, 100}};
    std::vector<BeepHeard> want = c.reminder ? reminder : std::vector<BeepHeard>{};
    if (c.reminder) want.push_back({0, 100});  // the pause again, without the reminder
    EXPECT_EQ(beeps, want);
    EXPECT_EQ(velm::ONCE_FLAG, c.reminder ? "R" : " ");
    EXPECT_FALSE(Holds(screens.back(), "THE PRINTER IS")) << "the reminder closed itself";
  }
}

// What went wrong before: "8> Notes Report" was linked to nothing and came
// straight back. It prints the report program's notes report.
TEST_F(ReportMenuTest, NotesReportFromItsEntry) {
  WriteReportControl();
  ASSERT_TRUE(RunOn("8{Enter}{+10}{Esc}", velm::rpt::VELM_RPT));
  const std::string out = Contents("TEMP.TXT");
  EXPECT_EQ(out.substr(0, 7), "  NOTES");
  EXPECT_NE(out.find(std::string(37, ' ') + "PAGE   1"), std::string::npos);
}

// Changing to the printer later brings the reminder then, once.
TEST_F(ReportMenuTest, ReminderFollowsAChangeToThePrinter) {
  WriteReportControl("VIEW");
  velm::rpt::Links().DEVICE = [] { velm::RPT_DEVICE = "PRN"; };
  ASSERT_TRUE(RunOn("{F7}{+10}{F7}{+10}{Esc}", velm::rpt::VELM_RPT));
  int clicks = 0;
  for (const BeepHeard& b : beeps) clicks += b == BeepHeard{300, 5};
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(velm::ONCE_FLAG, "R");
}

TEST_F(ReportMenuTest, HighlightMovesByPlaceHomeEndAndFirstCharacter) {
  WriteReportControl();
  Watch(&ReportLinks::ITEM_TAG, "ITEM_TAG");     // entry 7
  Watch(&ReportLinks::COR_MU, "COR_MU");         // entries 2, 4, 6
  Watch(&ReportLinks::RPT_TTL, "RPT_TTL");       // entry 16
  Watch(&ReportLinks::DEVICE, "DEVICE");         // entry 1
  Watch(&ReportLinks::ITEM_RPT1, "ITEM_RPT1");   // entry 3
  // Down Down Down: entry 7; Right: entry 8 then Left back; Up at the top
  // and Left in the left box stay.
  const std::string keys =
      "{Down}{Down}{Down}{Right}{Left}{Enter}"  // ITEM_TAG
      "{End}{Enter}"                           // RPT_TTL
      "{Home}{Up}{Left}{Enter}"                // DEVICE
      "b{Enter}"                               // COR_MU, letter 3, at once
      "a{Enter}"                               // letter 2
      "{Home}{Right}{Enter}"                   // letter 1
      "{Home}{Down}z2{Enter}"                  // z beeps and leaves the highlight
      "{+10}{Esc}";
  ASSERT_TRUE(RunOn(keys, velm::rpt::VELM_RPT));
  EXPECT_EQ(calls, (std::vector<std::string>{"ITEM_TAG", "RPT_TTL", "DEVICE", "COR_MU", "COR_MU",
                                             "COR_MU", "ITEM_RPT1"}));
  EXPECT_EQ(letters[3], 3);
  EXPECT_EQ(letters[4], 2);
  EXPECT_EQ(letters[5], 1);
  EXPECT_EQ(screens[0].at(11, 4).attr, 0x9F) << "the entry run stays highlighted";
}

// What went wrong before: an Esc typed while an entry ran (to leave its
// table, say) was read by the menu, and ended the report program.
TEST_F(ReportMenuTest, EscTypedAheadDuringAnEntryDoesNotEndTheProgram) {
  WriteReportControl();
  Watch(&ReportLinks::INV_RPT1, "INV_RPT1");
  Watch(&ReportLinks::INV_RPT2, "INV_RPT2");
  ASSERT_TRUE(RunOn("6{Enter}{Esc}{CtrlEsc}{+10}7{Enter}{+10}{CtrlEsc}", velm::rpt::VELM_RPT));
  EXPECT_EQ(calls, (std::vector<std::string>{"INV_RPT1", "INV_RPT2"}));
}

// F1, F7 and Ctrl+X run with ACTION kept and come back to the entry that was
// highlighted, not to the one last run.
TEST_F(ReportMenuTest, AlertedKeysKeepActionAndHighlight) {
  WriteReportControl();
  Watch(&ReportLinks::ITEM_RPT2, "ITEM_RPT2");
  for (auto link : {&ReportLinks::HLP_RPTMU, &ReportLinks::DEVICE, &ReportLinks::DOSCMD})
    velm::rpt::Links().*link = [] { velm::ACTION = 0; };
  velm::ACTION = 3;
  Type("5{F1}{+10}{F7}");
  term.Type(rt::Ctrl('X'), 10);
  ASSERT_TRUE(RunOn("{+10}{Enter}{+10}{Esc}", velm::rpt::VELM_RPT));
  EXPECT_EQ(calls, std::vector<std::string>{"ITEM_RPT2"});
  EXPECT_EQ(velm::ACTION, 3);
}

TEST_F(ReportMenuTest, IdleProcedureFollowsOnlyTheReportMenu) {
  WriteReportControl();
  velm::LETTER_NO = 0;
  // Entry 4 highlighted for two seconds: LETTER_NO 2 without a choice.
  int letter_on_entry = 0;
  velm::rpt::Links().COR_TBL = [&letter_on_entry] {
    letter_on_entry = velm::LETTER_NO;
    velm::LETTER_NO = 7;  // as a letter table might leave it
    rt::SetIdle(velm::rpt::SLCTD, 18);
    rt::WaitKey();
  };
  ASSERT_TRUE(RunOn("{Right}{Down}{+2100}{Down}{Down}{Enter}{+3000}{Esc}{+10}{Esc}",
                    velm::rpt::VELM_RPT));
  EXPECT_EQ(letter_on_entry, 2) << "entry 4 stood highlighted for a second";
  EXPECT_EQ(velm::LETTER_NO, 7) << "SLCTD, still named in the table, follows entry 8";
}

TEST_F(ReportMenuTest, ReportDateIsTodayByTheProgramClock) {
  WriteReportControl();
  ASSERT_TRUE(RunOn("{+10}{Esc}", velm::rpt::VELM_RPT));
  EXPECT_EQ(velm::WORK_DATE, Today());
  velm::WORK_DATE = Today() - 10;  // set in the titles form: kept
  ASSERT_TRUE(RunOn("{+10}{Esc}", velm::rpt::VELM_RPT));
  EXPECT_EQ(velm::WORK_DATE, Today() - 10);

  velm::WORK_DATE = 0;
  setenv("VELM_CLOCK_OFFSET", "172800", 1);  // the main program's clock, two days on
  ASSERT_TRUE(RunOn("{+10}{Esc}", velm::rpt::VELM_RPT));
  EXPECT_EQ(velm::WORK_DATE, Today() + 2);
}

TEST_F(ReportMenuTest, BadClockOffsetIsNamedAndTheMachineClockUsed) {
  WriteReportControl();
  for (const char* bad : {"", "12x", "1e9", "99999999999999999999", "-9000000000000"}) {
    SCOPED_TRACE(bad);
    velm::WORK_DATE = 0;
    rt::SetProgramClockOffsetSeconds(0);
    setenv("VELM_CLOCK_OFFSET", bad, 1);
    recorder.presented.clear();
    ASSERT_TRUE(RunOn("{Enter}{+10}{Esc}", velm::rpt::VELM_RPT));
    bool named = false;
    for (const rt::ScreenBuffer& s : recorder.presented) named |= Holds(s, "VELM_CLOCK_OFFSET");
    EXPECT_TRUE(named);
    EXPECT_EQ(velm::WORK_DATE, Today());
  }
}

TEST_F(ReportMenuTest, RunsOnItsOwnInAFolderWithOnlyTheControlFile) {
  WriteReportControl();
  ASSERT_TRUE(RunOn("{+10}{CtrlEsc}", velm::rpt::VELM_RPT));
  for (const char* f : {"VELMS.DAT", "INVOICE.DAT", "CONTACT.DAT", "NOTES.DAT"})
    EXPECT_TRUE(Exists(f)) << f;
}

}  // namespace
}  // namespace velm_test
