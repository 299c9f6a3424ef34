#include "shared/doscmd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pattern/globals.h"
#include "rt/screen.h"
#include "shared/bbeep.h"
#include "shared/click.h"
#include "support/main_fixture.h"

namespace velm_test {
namespace {

using rt_test::BeepHeard;

const std::vector<BeepHeard> kBbeep = {{120, 16}, {0, 6}, {80, 12}};
constexpr const char* kPrompt = " ** PRESS ANY KEY TO CONTINUE ** ";

class DoscmdTest : public MainProgramTest {
 protected:
  // The screen as it stood while the press-any-key line waited.
  const rt::ScreenBuffer* PromptScreen() const {
    for (const rt::ScreenBuffer& s : recorder.waits)
      if (Holds(s, kPrompt)) return &s;
    return nullptr;
  }
};

TEST_F(DoscmdTest, BbeepIsOneLowToneAndASilenceAndClickIsShort) {
  velm::BBEEP();
  EXPECT_EQ(beeps, kBbeep);
  beeps.clear();
  velm::CLICK();
  EXPECT_EQ(beeps, (std::vector<BeepHeard>{{300, 5}}));
}

// The command goes to the command processor without its trailing blanks;
// what it wrote fills the screen up to the line above the prompt.
TEST_F(DoscmdTest, TheCommandRunsAndItsOutputShowsAboveThePrompt) {
  runner.output = "first line\nsecond line\n";
  ASSERT_TRUE(RunOn("echo hi   {Enter}{Enter}x", [] { velm::DOSCMD(velm::kMainDoscmd); }));
  ASSERT_EQ(runner.runs.size(), 1u);
  EXPECT_EQ(runner.runs[0].argv, (std::vector<std::string>{"/bin/sh", "-c", "echo hi"}));
  EXPECT_EQ(runner.runs[0].mode, rt::RunMode::kResident);
  const rt::ScreenBuffer* s = PromptScreen();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(Cells(*s, 24, 40, 33), kPrompt);
  EXPECT_EQ(Cells(*s, 22, 1, 10), "first line");
  EXPECT_EQ(Cells(*s, 23, 1, 11), "second line");
  std::vector<BeepHeard> twice = kBbeep;
  twice.insert(twice.end(), kBbeep.begin(), kBbeep.end());
  EXPECT_EQ(beeps, twice);
  EXPECT_FALSE(Holds(rt::Screen(), kPrompt)) << "the caller's screen comes back";
}

// The report program's variant: the prompt on row 21, the warning line from
// column 1 after two blanks.
TEST_F(DoscmdTest, TheReportLayoutPutsThePromptOnRow21) {
  runner.output = "out\n";
  ASSERT_TRUE(RunOn("ls{CtrlEnter}x", [] { velm::DOSCMD(velm::kReportDoscmd); }));
  const rt::ScreenBuffer* s = PromptScreen();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(Cells(*s, 21, 40, 33), kPrompt);
  EXPECT_EQ(Cells(*s, 20, 1, 3), "out");
  EXPECT_EQ(Cells(recorder.waits.front(), 24, 1, 7), "  Enter");
}

TEST_F(DoscmdTest, KeysThatRunAndKeysThatReturn) {
  struct Case {
    const char* keys;
    bool runs;
  } cases[] = {
      {"{Esc}", false},                      // Esc on an empty field
      {"dir{Esc}{Esc}", false},              // the first Esc only undoes the typing
      {"dir{CtrlEsc}", false},
      {"dir{Enter}{CtrlEsc}", false},
      {"dir{CtrlEnter}x", true},             // from the command field
      {"dir{Enter}{Esc}{Enter}{Enter}x", true},  // Esc on the pause field goes back
      {"dir{Enter}{Up}{Enter}{Enter}x", true},
      {"dir{Enter}q{Enter}x", true},         // another key on the pause field beeps
  };
  for (const Case& c : cases) {
    runner.runs.clear();
    EXPECT_TRUE(RunOn(c.keys, [] { velm::DOSCMD(velm::kMainDoscmd); })) << c.keys;
    EXPECT_EQ(runner.runs.size(), c.runs ? 1u : 0u) << c.keys;
  }
}

// What went wrong before: the command of the last visit stood in the field.
TEST_F(DoscmdTest, ASecondVisitStartsWithAnEmptyCommandField) {
  ASSERT_TRUE(RunOn("echo one{Enter}{Enter}x", [] { velm::DOSCMD(velm::kMainDoscmd); }));
  EXPECT_EQ(velm::PASS_TEXT.substr(0, 8), "echo one");
  recorder.waits.clear();
  ASSERT_TRUE(RunOn("{Esc}", [] { velm::DOSCMD(velm::kMainDoscmd); }));
  EXPECT_EQ(Cells(recorder.waits.front(), 8, 29, 40), std::string(40, ' '));
}

// Output is laid out as a terminal would: long lines wrap, a carriage return
// starts the line again, tabs align, only the last rows stay, and no control
// byte (an escape sequence's ESC) reaches the screen.
TEST_F(DoscmdTest, OutputIsLaidOutAsOnATerminal) {
  std::string output;
  for (int i = 1; i <= 30; ++i) output += "line " + std::to_string(i) + "\n";
  output += std::string(85, 'w') + "\nab\tc\nxxxx\rYY\n\x1b[1mbold\n";
  runner.output = output;
  ASSERT_TRUE(RunOn("x{Enter}{Enter}x", [] { velm::DOSCMD(velm::kMainDoscmd); }));
  const rt::ScreenBuffer* s = PromptScreen();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(Cells(*s, 23, 1, 8), "[1mbold ");
  EXPECT_EQ(Cells(*s, 22, 1, 5), "YYxx ");
  EXPECT_EQ(Cells(*s, 21, 1, 10), "ab      c ");
  EXPECT_EQ(Cells(*s, 20, 1, 6), "wwwww ");
  EXPECT_EQ(Cells(*s, 19, 1, 80), std::string(80, 'w'));
  EXPECT_EQ(Cells(*s, 18, 1, 8), "line 30 ");
  EXPECT_EQ(Cells(*s, 1, 1, 8), "line 13 ");
}

// A command processor that cannot be started says so where the output goes.
TEST_F(DoscmdTest, ACommandProcessorThatCannotStartIsNamed) {
  runner.start_error = "Cannot run /bin/sh: No such file or directory";
  ASSERT_TRUE(RunOn("ls{Enter}{Enter}x", [] { velm::DOSCMD(velm::kMainDoscmd); }));
  const rt::ScreenBuffer* s = PromptScreen();
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(Holds(*s, runner.start_error));
}

}  // namespace
}  // namespace velm_test
