/*
 * Drives the report program's help screens with scripted keys and checks the text, colours and
 * beeps they leave behind. RunOn feeds a key string to a help procedure and is true when that
 * procedure returns before the keys run out. The fixture's recorder keeps a screen for each wait,
 * so the tests pick a page by its place in that list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/help.h"
#include "rt/display.h"
#include "support/report_fixture.h"

namespace velm_test {
namespace {

class ReportHelpTest : public ReportProgramTest {
 public:
  // The screens shown at each wait for a key, as text.
  std::vector<std::string> Waited() const {
    std::vector<std::string> out;
    for (const rt::ScreenBuffer& s : recorder.waits) out.push_back(s.Text(rt::kFullScreen));
    return out;
  }
};

// Each topic opens from the topic menu by its place or its first letter and
// closes with each of the closing keys back to the menu; other keys beep.
TEST_F(ReportHelpTest, TopicPagesOpenFromTheMenuAndClose) {
  struct Case {
    std::string keys;  // from the menu's start on topic 1
    const char* heading;
    int rows;
  };
  // A repeated letter moves on to the next topic with that initial: "i" stops at Inventory Item
  // Reports, "ii" at Invoice Reports.
  const std::vector<Case> cases = {{"{Enter}", "Report Titles", 15},
                                   {"{Down}{Enter}", "Tagging for Report", 22},
                                   {"i{Enter}", "Inventory Item Reports", 22},
                                   {"c{Enter}", "Correspondence Reports", 22},
                                   {"ii{Enter}", "Invoice Reports", 18},
                                   {"{End}{Enter}", "Labels Report", 21}};
  for (const char* close : {"{Esc}", "{Enter}", "{CtrlEnter}", "{CtrlEsc}"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.heading + std::string(" closed by ") + close);
      // All 24 pairs of topic and closing key share one fixture, so both records are emptied to
      // hold this run alone.
      recorder.waits.clear();
      beeps.clear();
      // The closing key ends only the topic page; the last Esc leaves the menu, without which
      // RunOn would be false.
      ASSERT_TRUE(RunOn("{Home}" + c.keys + "x{Up}" + close + "{Esc}", velm::rpt::HLP_RPTMU));
      const std::vector<std::string> w = Waited();
      ASSERT_GE(w.size(), 3u);
      // The last wait is the menu again, so the page is the one before it; the size check above
      // keeps this index valid.
      const std::string& page = w[w.size() - 2];
      EXPECT_NE(page.find(c.heading), std::string::npos);
      EXPECT_NE(page.find("On-line Help"), std::string::npos);
      EXPECT_EQ(beeps.size(), 2u) << "x and Up beep on a topic page";
      const rt::ScreenBuffer& shown = recorder.waits[w.size() - 2];
      // The row count doubles as the screen row of the bottom line, as the page starts at row 1.
      EXPECT_NE(Cells(shown, c.rows, 1, 80).find("Press Esc to return"), std::string::npos)
          << "on the page's bottom line";
      EXPECT_NE(w.back().find("Online-Help"), std::string::npos) << "the topic menu again";
    }
  }
}

TEST_F(ReportHelpTest, MenuHelpLeavesWithEscOrCtrlEscOnly) {
  for (const char* leave : {"{Esc}", "{CtrlEsc}"}) {
    ASSERT_TRUE(RunOn(std::string("{F1}{Right}") + leave, velm::rpt::HLP_RPTMU)) << leave;
  }
  // With no leaving key the keys run out in the menu, so the last wait shows it after both arrows.
  EXPECT_FALSE(RunOn("{Up}{Down}", velm::rpt::HLP_RPTMU)) << "arrows only move the highlight";
  const std::string page = Waited().back();
  EXPECT_NE(page.find("Report Output Device"), std::string::npos);
  EXPECT_NE(page.find("Reports 2-4, 6, A, B, D & E"), std::string::npos);
  EXPECT_NE(page.find("Inventory Item Reports"), std::string::npos);
}

// The report program's memo page names no Home, End or word moves.
TEST_F(ReportHelpTest, MemoPageOfTheReportProgram) {
  ASSERT_TRUE(RunOn("{Up}{Esc}", velm::rpt::HLP_MEMO));
  const std::string page = Waited().front();
  EXPECT_NE(page.find("MEMOS"), std::string::npos);
  EXPECT_NE(page.find("Insert today's date"), std::string::npos);
  EXPECT_EQ(page.find("Home"), std::string::npos);
  EXPECT_EQ(page.find("word"), std::string::npos);
  EXPECT_EQ(beeps.size(), 1u) << "Up beeps";
  const rt::ScreenBuffer& shown = recorder.waits.front();
  // The text must start at column 31 for the next check: column 37 is then the "E" of "Esc".
  ASSERT_EQ(Cells(shown, 25, 31, 19), "Press Esc to return");
  EXPECT_EQ(shown.at(25, 37).attr, rt::Attr(rt::kYellow, rt::kBlue)) << "yellow, not blinking";
}

}  // namespace
}  // namespace velm_test
