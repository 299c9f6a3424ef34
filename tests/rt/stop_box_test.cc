/*
 * Drives the stop box with scripted keys on a headless screen, and checks the text wrapper and the
 * exit and restart routines beside it. Ending the program is turned into an exception: Stop runs
 * the cleanup hooks, the exit handler throws the code, and RunStop catches it, so the test process
 * lives on.
 */
#include "rt/stop_box.h"

#include <gtest/gtest.h>

#include "rt/display.h"
#include "rt/idle.h"
#include "rt/keyboard.h"
#include "rt/program_exit.h"
#include "support/headless.h"

namespace rt {
namespace {

using rt_test::HeadlessTest;

struct Exited {
  int code;
};

class StopBoxTest : public HeadlessTest {
 protected:
  StopBoxTest() {
    SetExitHandler([](int code) { throw Exited{code}; });
  }
  ~StopBoxTest() override {
    SetExitHandler(nullptr);
    // Running the hooks also uses them up, so none is left for the next test.
    RunCleanupHooks();
  }
  // Runs the box; the exit code, or -1 when it returned.
  int RunStop(std::string_view message) {
    try {
      Stop(message);
    } catch (const Exited& e) {
      return e.code;
    }
    return -1;
  }
};

TEST_F(StopBoxTest, KeysThatCloseOrEnd) {
  struct Case {
    const char* script;
    int code;
    size_t keys_left;
  } cases[] = {
      {"{Enter}x", -1, 1},           {"{CtrlEnter}", -1, 0},
      {"xy{F1}{Up}{Enter}", -1, 0},  // other keys are ignored
      {"{Esc}", kExitStopBox, 0},    {"a{CtrlEsc}{Enter}", kExitStopBox, 1},
  };
  for (const Case& c : cases) {
    // A patterned background makes any cell the box fails to restore show up in the comparison.
    Screen().Fill(kFullScreen, 0xB1, Attr(kDarkGrey, kLightGrey));
    const ScreenBuffer before = Screen();
    Type(c.script);
    EXPECT_EQ(RunStop("Cannot Open VELMS.DAT - Error: FILE NOT FOUND"), c.code) << c.script;
    // The box must stop reading at the key that ends it: after {Enter}x the x is still waiting.
    EXPECT_EQ(term.keys_left(), c.keys_left) << c.script;
    EXPECT_EQ(Screen(), before) << "the box leaves nothing behind: " << c.script;
    FlushKeys();
    // Keys left by one case would otherwise be read by the next. The zero timeout keeps the loop
    // from waiting.
    while (term.keys_left() > 0) { Key k; term.ReadKey(&k, 0); }
  }
}

TEST_F(StopBoxTest, EscRunsTheCleanupHooksLastFirstBeforeExiting) {
  std::string order;
  AddCleanupHook([&] { order += "terminal;"; });
  AddCleanupHook([&] { order += "files;"; });
  const int dropped = AddCleanupHook([&] { order += "dropped;"; });
  RemoveCleanupHook(dropped);
  Type("{Esc}");
  EXPECT_EQ(RunStop("Error"), kExitStopBox);
  EXPECT_EQ(order, "files;terminal;");
  RunCleanupHooks();
  EXPECT_EQ(order, "files;terminal;") << "each hook runs once";
}

TEST_F(StopBoxTest, ShowsTheWholeMessageWrapped) {
  const std::string message =
      "Cannot Open Memo File for CONTACT.DATMEMO FILE NOT FOUND and then some more words that "
      "will not fit on one line of the box at all";
  std::string shown;
  // The screen is copied while Stop is still active, before the box can be taken down. This
  // handler replaces the fixture's, so it too must throw Exited for RunStop to catch.
  SetExitHandler([&](int code) {
    for (int r = 1; r <= kScreenRows; ++r) shown += term.shown().RowText(r) + "\n";
    throw Exited{code};
  });
  Type("{Esc}");
  RunStop(message);
  // Rows are joined with line ends, so a word split over two rows would not be found.
  for (const char* word : {"CONTACT.DATMEMO", "NOT", "FOUND", "words", "all"}) {
    EXPECT_NE(shown.find(word), std::string::npos) << word;
  }
}

TEST_F(StopBoxTest, NoIdleProcedureRunsInTheBox) {
  int calls = 0;
  SetIdle([&] { ++calls; }, 18);
  // Enter is held back, which leaves the box waiting long enough for an idle procedure to be
  // called.
  Type("{+5000}{Enter}");
  EXPECT_EQ(RunStop("Error"), -1);
  EXPECT_EQ(calls, 0);
}

TEST(WrapText, BreaksAtBlanksAndCutsLongWords) {
  struct Case {
    const char* text;
    int width;
    std::vector<std::string> lines;
  } cases[] = {
      {"", 10, {""}},
      {"short", 10, {"short"}},
      {"one two three", 7, {"one two", "three"}},
      {"abcdefghij", 4, {"abcd", "efgh", "ij"}},
      {"  lead  and  gaps  ", 9, {"lead  and", "gaps"}},
  };
  // A line may fill the width exactly: "one two" is 7 and "lead  and" is 9. Blanks inside a line
  // stay, those at its ends go, and empty text still gives one empty line.
  for (const Case& c : cases) EXPECT_EQ(WrapText(c.text, c.width), c.lines) << c.text;
}

TEST(ProgramExit, ExitProcedureRunsOnceAndIsForgotten) {
  int runs = 0;
  SetExitProcedure([&] { ++runs; });
  EXPECT_TRUE(RunExitProcedure());
  EXPECT_FALSE(RunExitProcedure());
  EXPECT_EQ(runs, 1);
}

TEST(ProgramExit, RestartIsTheOneJump) {
  bool unwound = false;
  struct Guard {
    bool* flag;
    ~Guard() { *flag = true; }
  };
  try {
    // The guard is destroyed during unwinding, before the catch body runs, so the flag shows that
    // the jump is an exception and not a longjmp or an exit.
    Guard g{&unwound};
    StartMainMenuAfresh();
  } catch (const RestartMainMenu&) {
    EXPECT_TRUE(unwound) << "every active procedure is abandoned";
    return;
  }
  FAIL() << "no jump";
}

}  // namespace
}  // namespace rt
