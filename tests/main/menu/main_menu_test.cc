/*
 * Runs the program from VELM with scripted keys and then inspects the recorded screens, beeps and
 * batch file runs. A screen is recorded at each wait for a key, so the indexes given to Wait()
 * follow from counting the keys of the script, and a key added to a script shifts those after it.
 * ExitCode gives -1 when VELM returns by itself and the exit code when the program ends through
 * the exit dialog's answer.
 */
#include "main/menu/main_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "data/layouts.h"
#include "pattern/globals.h"
#include "main/menu/help.h"
#include "main/links.h"
#include "support/main_fixture.h"
#include "main/menu/velm.h"
#include "rt/display.h"
#include "rt/idle.h"
#include "rt/picture.h"

namespace velm_test {
namespace {

// Moves from entry 1 to Exit, entry 8. These four keys use up waits 0 to 3, so the menu with Exit
// highlighted is wait 4 and the dialog Enter opens is wait 5.
const std::string kToExit = "{Down}{Down}{Down}{Right}";
constexpr uint8_t kHighlight = rt::Attr(rt::kWhite, rt::kBlue);

class MainMenuTest : public MainProgramTest {
 public:
  // Puts record 2 in force, which is why the titles expected below are TITLE 2 unless a test
  // writes the file anew.
  MainMenuTest() { WriteControlFile(2); }

  // The closing effect is recognised by its {0, 10} beeps: 80 of them when it ran, 0 when the
  // program ended without it.
  int FxSteps() const {
    return static_cast<int>(std::count(beeps.begin(), beeps.end(), rt_test::BeepHeard{0, 10}));
  }
  const rt::ScreenBuffer& Wait(size_t i) const { return recorder.waits.at(i); }
  // Where IsDialog holds, IsMenu tells whether the menu had been left before the dialog opened.
  static bool IsMenu(const rt::ScreenBuffer& s) { return Holds(s, "MAIN MENU"); }
  static bool IsDialog(const rt::ScreenBuffer& s) {
    return Holds(s, "Are you ready to EXIT [Y/N]");
  }
};

TEST_F(MainMenuTest, ShowsTheRecordInForceWithTheDateAndTimeItWasDrawn) {
  int idle_calls = 0;
  rt::SetIdle([&idle_calls] { ++idle_calls; }, 18);
  velm::Links().INVOICE = velm::NotLinked;  // an entry that returns at once
  // Down leads to wait 1, where two minutes pass. Enter then runs the entry, which returns at
  // once, and wait 2 is the menu drawn anew, so 10:00 becomes 10:02.
  Type("{Down}{+120000}{Enter}{Esc}{Esc}");
  EXPECT_EQ(ExitCode(velm::VELM), -1);
  const rt::ScreenBuffer& first = Wait(0);
  EXPECT_EQ(Cells(first, 2, 16, 8), " 1/01/25");
  EXPECT_EQ(Cells(first, 2, 26, 30), rt::Center("TITLE 2", 30))
      << "record 3 names record 2 as the one in force";
  EXPECT_EQ(Cells(first, 2, 61, 7), "10:00AM");
  EXPECT_EQ(Cells(first, 3, 37, 9), "MAIN MENU");
  EXPECT_EQ(first.at(8, 20).attr, kHighlight);
  EXPECT_EQ(idle_calls, 0) << "nothing refreshes the menu while it waits";
  EXPECT_EQ(Cells(Wait(2), 2, 61, 7), "10:02AM") << "drawn again after the entry";
  EXPECT_EQ(velm::CTL_REC_NO, 2);
  EXPECT_EQ(velm::TITLE_TEXT, "TITLE 2");
}

// What went wrong before: a control record that could not be read left
// what the buffer held, a stale title over the menu and CTL_REC_NO from it.
TEST_F(MainMenuTest, AMissingControlRecordIsSaidAndTheTitleStaysBlank) {
  struct Case {
    int in_force;
    bool without_3;
    const char* said;
    int rec_no;
  } cases[] = {{5, false, "Control record 5 of VELM_CTL cannot be read", 5},
               {2, true, "Control record 3 of VELM_CTL cannot be read", 0}};
  for (const Case& c : cases) {
    // The file is closed and removed first, so that each case starts from a newly written one and
    // the record deleted in one case cannot affect another.
    data::VELM_CTL.Close();
    std::filesystem::remove("VELM_CTL.DAT");
    WriteControlFile(c.in_force);
    if (c.without_3) {
      // Without record 3 nothing names the record in force, so CTL_REC_NO is expected to be 0. In
      // the other case record 3 is read and names 5, and the number stays 5 although that record
      // is missing.
      ASSERT_TRUE(data::VELM_CTL.Get(3) && data::VELM_CTL.Delete());
    }
    // Loads a title on purpose: if the menu used the buffer after a failed read, TITLE 1 would
    // stand where 30 blanks are expected.
    ASSERT_TRUE(data::VELM_CTL.Get(1));  // the buffer holds "TITLE 1"
    recorder.waits.clear();
    // Enter answers the message, the first Esc leaves the menu and the second ends the dialog,
    // which makes the three waits.
    Type("{Enter}{Esc}{Esc}");
    EXPECT_EQ(ExitCode(velm::VELM), -1) << c.said;
    ASSERT_EQ(recorder.waits.size(), 3u) << c.said;
    EXPECT_TRUE(Holds(Wait(0), c.said)) << c.said;
    EXPECT_TRUE(IsMenu(Wait(1))) << c.said;
    EXPECT_EQ(Cells(Wait(1), 2, 26, 30), std::string(30, ' ')) << c.said;
    EXPECT_EQ(velm::CTL_REC_NO, c.rec_no) << c.said;
  }
}

TEST_F(MainMenuTest, EscOnTheMenuThenEscInTheDialogEndsWithoutTheEffect) {
  Type("{Esc}{Esc}");
  EXPECT_EQ(ExitCode(velm::VELM), -1) << "VELM returns: the program ends with code 0";
  ASSERT_EQ(recorder.waits.size(), 2u);
  EXPECT_TRUE(IsDialog(Wait(1)));
  EXPECT_FALSE(IsMenu(Wait(1))) << "the dialog opens over the start-up screen";
  EXPECT_EQ(FxSteps(), 0);
}

TEST_F(MainMenuTest, ExitDialogAnswers) {
  struct Case {
    const char* typed;
    bool ends;
  } cases[] = {{"n", false}, {"N", false}, {"NO", false}, {"YN", false},
               {"Y", true},  {"y", true},  {"X", true},   {"", true}};
  for (const Case& c : cases) {
    recorder.waits.clear();
    beeps.clear();
    // An answer that does not end the program brings the menu back, so two more Esc are needed to
    // leave it and the dialog that follows.
    Type(kToExit + "{Enter}" + c.typed + "{Enter}" + (c.ends ? "" : "{Esc}{Esc}"));
    int code = ExitCode(velm::VELM);
    EXPECT_EQ(term.keys_left(), 0u) << c.typed;
    if (c.ends) {
      EXPECT_EQ(code, 0) << c.typed;
      EXPECT_EQ(FxSteps(), 80) << c.typed;
      EXPECT_EQ(velm::YN_TAG, "Y") << c.typed;
      continue;
    }
    EXPECT_EQ(code, -1) << c.typed;
    EXPECT_EQ(FxSteps(), 0) << c.typed;
    // The last two waits belong to the closing Esc keys, menu then dialog, so the one before the
    // last is the menu drawn after the answer.
    const rt::ScreenBuffer& fresh = Wait(recorder.waits.size() - 2);
    EXPECT_TRUE(IsMenu(fresh)) << c.typed;
    EXPECT_EQ(fresh.at(8, 20).attr, kHighlight) << c.typed << ": a fresh menu starts on entry 1";
  }
}

TEST_F(MainMenuTest, EscInTheDialogOfEntry8ReturnsToTheSameMenu) {
  // What Esc does in the dialog depends on where it was opened. From entry 8 it returns to the
  // menu, wait 6; after Esc on the menu itself, wait 7, it ends the program.
  Type(kToExit + "{Enter}{Esc}{Esc}{Esc}");
  EXPECT_EQ(ExitCode(velm::VELM), -1);
  ASSERT_EQ(recorder.waits.size(), 8u);
  EXPECT_TRUE(IsDialog(Wait(5)));
  EXPECT_EQ(Wait(6), Wait(4)) << "the menu comes back as it was, highlight on Exit";
}

TEST_F(MainMenuTest, CtrlEnterRunsTheEntryAndCtrlEscLeavesTheMenu) {
  Type(kToExit + "{CtrlEnter}{Esc}{CtrlEsc}{Esc}");
  EXPECT_EQ(ExitCode(velm::VELM), -1);
  ASSERT_EQ(recorder.waits.size(), 8u);
  EXPECT_TRUE(IsDialog(Wait(5))) << "Ctrl+Enter ran Exit";
  EXPECT_TRUE(IsMenu(Wait(6)));
  EXPECT_TRUE(IsDialog(Wait(7)) && !IsMenu(Wait(7))) << "Ctrl+Esc left the menu";
}

TEST_F(MainMenuTest, ReportAndCompanionRunTheirBatchFilesAndTheMenuComesBack) {
  runner.status = 127;  // as when the batch file is missing
  // Right leads to wait 1, and Enter runs the report and returns to wait 2. Three Down and Left
  // end at wait 6, Enter runs the companion and returns to wait 7, and wait 8 is the dialog.
  // Status 127 must neither end the program nor alter the menu.
  Type("{Right}{Enter}{Down}{Down}{Down}{Left}{Enter}{Esc}{Esc}");
  EXPECT_EQ(ExitCode(velm::VELM), -1);
  ASSERT_EQ(runner.runs.size(), 2u);
  EXPECT_EQ(runner.runs[0], rt::BatchFile("VELM_RPT.BAT", rt::RunMode::kSwapped));
  EXPECT_EQ(runner.runs[1], rt::BatchFile("QUORVILE.BAT", rt::RunMode::kSwapped));
  EXPECT_EQ(Contents("VELM.TMP"), "VELM.EXE CURRENTLY RUNNING\n");
  EXPECT_NE(std::find(beeps.begin(), beeps.end(), rt_test::BeepHeard{150, 6}), beeps.end());
  ASSERT_EQ(recorder.waits.size(), 9u);
  EXPECT_EQ(Wait(2), Wait(1)) << "the menu after the report program";
  EXPECT_EQ(Wait(7), Wait(6)) << "the menu after the companion program";
}

TEST_F(MainMenuTest, HelpFromTheMenuKeepsActionAndSeesTheOtherFilesClosed) {
  static bool others_open, kept_open;
  // The gate is called from help page 1 while the menu is still running beneath it, so it sees the
  // files as the menu left them.
  velm::Links().AUTH_CTL = [] {
    others_open = data::INVOICE.is_open() || data::CONTACT.is_open() || data::NOTES.is_open();
    kept_open = data::VELMS.is_open() && data::VELM_CTL.is_open();
  };
  velm::ACTION = velm::kChange;
  // F1 opens help page 1 as wait 1, and after the gate the page waits again as wait 2. The three
  // Esc close the page, leave the menu at wait 3 and end the dialog.
  Type("{F1}");
  term.Type(rt::CtrlF(10));
  Type("{Esc}{Esc}{Esc}");
  EXPECT_EQ(ExitCode(velm::VELM), -1);
  EXPECT_FALSE(others_open) << "the menu closes INVOICE, CONTACT and NOTES";
  EXPECT_TRUE(kept_open);
  EXPECT_EQ(velm::ACTION, velm::kChange);
  const rt::ScreenBuffer& page1 = Wait(1);
  EXPECT_TRUE(Holds(page1, "PG 1/5"));
  EXPECT_EQ(Cells(page1, 1, 25, 30), rt::Center("TITLE 2", 30));
  EXPECT_EQ(Cells(page1, 2, 43, 7), "MONTH 2");
  EXPECT_TRUE(IsMenu(Wait(3))) << "the menu is drawn again after the help";
}

}  // namespace
}  // namespace velm_test
