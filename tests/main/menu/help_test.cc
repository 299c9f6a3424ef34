/*
 * Drives the help pages with typed keys and compares the screens recorded at each wait for a key.
 * A page opened with F1 runs on top of the page that opened it, so closing it brings the earlier
 * page back to its own wait. Keys are queued before the page is called, because the call returns
 * only when the page is closed.
 */
#include "main/menu/help.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main/links.h"
#include "pattern/globals.h"
#include "support/main_fixture.h"
#include "rt/display.h"
#include "rt/picture.h"
#include "shared/hlp_memo.h"

namespace velm {
namespace {

// The page shown at each wait: its number, or the heading of a single page.
std::string Heading(const rt::ScreenBuffer& s) {
  // Numbered pages carry "PG n/5" in row 5, and six characters take it whole. The others are known
  // by the title in row 1; a screen with neither gives an empty string, which shows up as a
  // mismatch in Seen().
  std::string band = s.RowText(5);
  size_t pg = band.find("PG ");
  if (pg != std::string::npos) return band.substr(pg, 6);
  std::string top = s.RowText(1);
  for (const char* name : {"EDIT FORMS", "MEMOS", "DATA TABLES", "QUERY FORM"})
    if (top.find(name) != std::string::npos) return name;
  return "";
}

class HelpTest : public velm_test::MainProgramTest {
 public:
  // Record 1 is the one in force, so page 1 is titled TITLE 1. The patterned fill makes the
  // caller's screen differ from a blank one, so a page that merely cleared the screen on leaving
  // would be noticed.
  HelpTest() {
    WriteControlFile();
    CTL_REC_NO = 1;
    rt::Screen().Fill(rt::kFullScreen, 0xB1, rt::Attr(rt::kDarkGrey, rt::kLightGrey));
  }
  // Takes out the gate a test may have linked, so that it cannot run in a later test.
  ~HelpTest() override { Links().AUTH_CTL = NotLinked; }

  std::vector<std::string> Seen() const {
    std::vector<std::string> pages;
    for (const rt::ScreenBuffer& s : recorder.waits) pages.push_back(Heading(s));
    return pages;
  }
  int Beeps() const { return static_cast<int>(beeps.size()); }
};

TEST_F(HelpTest, F1ChainsToPageFiveAndEscStepsBackPageByPage) {
  const rt::ScreenBuffer before = rt::Screen();
  // Four F1 lead from page 1 to page 5; the fifth beeps and page 5 waits again, hence PG 5/5
  // twice. Five Esc then close pages 5 to 1: ten keys, ten waits.
  Type("{F1}{F1}{F1}{F1}{F1}{Esc}{Esc}{Esc}{Esc}{Esc}");
  HLP_MAIN();
  EXPECT_EQ(Seen(), (std::vector<std::string>{"PG 1/5", "PG 2/5", "PG 3/5", "PG 4/5", "PG 5/5",
                                              "PG 5/5", "PG 4/5", "PG 3/5", "PG 2/5", "PG 1/5"}));
  EXPECT_EQ(Beeps(), 1) << "F1 on the last page beeps";
  EXPECT_EQ(rt::Screen(), before) << "leaving the help restores the caller's screen";
  EXPECT_EQ(term.keys_left(), 0u);
}

TEST_F(HelpTest, EveryClosingKeyClosesAndOtherKeysBeep) {
  struct Case {
    void (*page)();
    rt::Key key;
    bool closes;
    int beeps;
  } cases[] = {
      {HLP_MAIN, rt::kEnter, true, 0},  {HLP_MAIN, rt::kCtrlEnter, true, 0},
      {HLP_2, rt::kCtrlEsc, true, 0},   {HLP_TBL, rt::kEsc, true, 0},
      {HLP_MAIN, rt::kUp, false, 0},    {HLP_MAIN, 'x', false, 1},
      {HLP_3, rt::kDown, false, 1},     {HLP_QERY, rt::F(2), false, 1},
      {HLP_2, rt::CtrlF(10), false, 1}, {HLP_TBL, rt::F(1), false, 1},
      {HLP_MEMO, rt::F(1), false, 1},   {HLP_1, rt::kPgDn, false, 1},
  };
  for (const Case& c : cases) {
    beeps.clear();
    term.Type(c.key);
    // A key that does not close leaves the page waiting, so Esc must follow to end the call. With
    // keys_left at 0 afterwards, a page that closed too early is caught, since the Esc would be
    // left over.
    if (!c.closes) term.Type(rt::kEsc);
    c.page();
    EXPECT_EQ(Beeps(), c.beeps) << "key " << c.key;
    EXPECT_EQ(term.keys_left(), 0u) << "key " << c.key;
  }
}

TEST_F(HelpTest, EditFormPageLeadsToTheMemoPage) {
  Type("{F1}{Esc}{Esc}");
  HLP_FRM();
  EXPECT_EQ(Seen(), (std::vector<std::string>{"EDIT FORMS", "MEMOS", "EDIT FORMS"}));
}

// The gate may change the record in force; page 1 shows it as it now is.
TEST_F(HelpTest, CtrlF10OnPageOneRunsTheGateWithActionKept) {
  static int calls;
  // The static count outlives a run of the test, so it starts again from zero here.
  calls = 0;
  Links().AUTH_CTL = [] {
    ++calls;
    ACTION = kDelete;
    data::VELM_CTL.Get(1);
    data::VELM_CTL.SetString(data::ctl::NAME_VERSION, "CHANGED");
    data::VELM_CTL.Put();
    // Ends with record 2 in the buffer while CTL_REC_NO is still 1. Page 1 can show CHANGED
    // afterwards only if it reads record 1 again instead of using what the gate left.
    data::VELM_CTL.Get(2);
  };
  ACTION = kChange;
  // The first Ctrl+F10 runs the gate and page 1 waits again, as wait 1. F1 opens page 2, where the
  // second Ctrl+F10 only beeps, and two Esc close both pages.
  term.Type(rt::CtrlF(10));
  term.Type(rt::F(1));
  term.Type(rt::CtrlF(10));
  Type("{Esc}{Esc}");
  HLP_MAIN();
  EXPECT_EQ(calls, 1) << "only page 1 opens the gate";
  EXPECT_EQ(Beeps(), 1) << "Ctrl+F10 on page 2 beeps";
  EXPECT_EQ(ACTION, kChange);
  EXPECT_EQ(velm_test::Cells(recorder.waits.at(0), 1, 25, 30), rt::Center("TITLE 1", 30));
  EXPECT_EQ(velm_test::Cells(recorder.waits.at(1), 1, 25, 30), rt::Center("CHANGED", 30));
}

TEST_F(HelpTest, PagesShowTheirQuotedTexts) {
  struct Case {
    void (*page)();
    int row;
    const char* text;
  } cases[] = {
      {HLP_MAIN, 11, "Invoice Table... Edit invoices.  View invoice balance, total open."},
      {HLP_MAIN, 23, "Press Esc to return"},
      {HLP_2, 20, "translates to Press Press F1 key for Help"},
      {HLP_3, 20, "on last the row of the screen."},
      {HLP_TBL, 9, "Enter a record .... Ins ..... to add a record"},
      {HLP_TBL, 12, "once deleted the record cannot recovered."},
      {HLP_FRM, 25, "Press F1 for Help on MEMO Field Editing"},
      {HLP_MEMO, 5, "Cancel changes and exit"},
      {HLP_QERY, 6, "Operators:  * contains   = equal to    > greater than   << leas than"},
      {HLP_5, 14, "When the screen is blanked Press Any Key to re-activate."},
  };
  for (const Case& c : cases) {
    // Clearing makes wait 0 the page of this case and not that of an earlier one.
    recorder.waits.clear();
    Type("{Esc}");
    c.page();
    EXPECT_NE(recorder.waits.at(0).RowText(c.row).find(c.text), std::string::npos) << c.text;
  }
}

TEST_F(HelpTest, MemoPageFramesItsKeyList) {
  Type("{Esc}");
  HLP_MEMO();
  const rt::ScreenBuffer& s = recorder.waits.at(0);
  // The frame runs from row 3, column 6 to row 12, column 77. Its corners take up rows 3 and 12,
  // so the side bars are checked in rows 4 to 11.
  EXPECT_EQ(s.at(3, 6).ch, 0xDA);
  EXPECT_EQ(s.at(12, 77).ch, 0xD9);
  for (int row = 4; row <= 11; ++row) {
    EXPECT_EQ(s.at(row, 6).ch, 0xB3) << row;
    EXPECT_EQ(s.at(row, 77).ch, 0xB3) << row;
  }
}

}  // namespace
}  // namespace velm
