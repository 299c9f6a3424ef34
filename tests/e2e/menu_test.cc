#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/e2e_fixture.h"

namespace velm_test {
namespace {

const std::vector<std::string> kToExit = {"Down", "Down", "Down", "Right"};
constexpr const char* kDialog = "Are you ready to EXIT [Y/N]";

class MenuE2e : public MainProgramE2e {
 public:
  void SetUp() override {
    MainProgramE2e::SetUp();
    if (IsSkipped()) return;
    StartVelm();
    ASSERT_TRUE(tmux_->WaitFor("MAIN MENU")) << tmux_->Capture();
  }
  bool DialogShows() { return tmux_->WaitFor(kDialog); }
  // Polls until the dialog has gone, for at most five seconds.
  bool DialogGone() {
    for (int i = 0; i < 250; ++i) {
      if (tmux_->Capture().find(kDialog) == std::string::npos) return true;
      tmux_->WaitFor("never shown", 20);
    }
    return false;
  }
  // Back to the menu from the dialog with "N".
  void AnswerNo() {
    tmux_->SendText("N");
    tmux_->SendKeys({"Enter"});
    ASSERT_TRUE(DialogGone()) << tmux_->Capture();
    ASSERT_TRUE(tmux_->WaitFor("MAIN MENU")) << tmux_->Capture();
  }
};

TEST_F(MenuE2e, ExitAnswerNoGivesAFreshMenuAndYesEndsWithCode0) {
  tmux_->SendKeys(kToExit);
  tmux_->SendKeys({"Enter"});
  ASSERT_TRUE(DialogShows()) << tmux_->Capture();
  AnswerNo();
  tmux_->SendKeys(kToExit);
  tmux_->SendKeys({"Enter"});
  ASSERT_TRUE(DialogShows()) << tmux_->Capture();
  tmux_->SendText("y");
  tmux_->SendKeys({"Enter"});
  EXPECT_EQ(ExitStatus(20000), 0) << "after the closing effect";
}

TEST_F(MenuE2e, EscOnTheMenuThenEscInTheDialogEndsWithCode0) {
  tmux_->SendKeys({"Escape"});
  ASSERT_TRUE(DialogShows()) << tmux_->Capture();
  EXPECT_EQ(tmux_->Capture().find("MAIN MENU"), std::string::npos)
      << "the dialog opens over the start-up screen";
  tmux_->SendKeys({"Escape"});
  EXPECT_EQ(ExitStatus(), 0);
}

TEST_F(MenuE2e, BatchEntriesComeBackToTheSameMenu) {
  WriteScript("VELM_RPT.BAT", "echo report > REPORT.RAN");
  WriteScript("QUORVILE.BAT", "echo companion > QUORVILE.RAN");
  tmux_->SendKeys({"Right"});
  const std::string on_report = MenuScreen();
  tmux_->SendKeys({"Enter"});
  for (int i = 0; i < 250 && !Exists("REPORT.RAN"); ++i) tmux_->WaitFor("never", 20);
  EXPECT_TRUE(Exists("REPORT.RAN"));
  EXPECT_TRUE(tmux_->WaitFor("MAIN MENU"));
  tmux_->WaitFor("never", 300);
  EXPECT_EQ(MenuScreen(), on_report);

  tmux_->SendKeys({"Down", "Down", "Down", "Left"});
  const std::string on_companion = MenuScreen();
  tmux_->SendKeys({"Enter"});
  for (int i = 0; i < 250 && !Exists("QUORVILE.RAN"); ++i) tmux_->WaitFor("never", 20);
  EXPECT_TRUE(Exists("QUORVILE.RAN"));
  tmux_->WaitFor("never", 300);
  EXPECT_EQ(MenuScreen(), on_companion);
  std::ifstream marker(Path("VELM.TMP"));
  std::string line;
  std::getline(marker, line);
  EXPECT_EQ(line, "VELM.EXE CURRENTLY RUNNING");

  // Missing batch files: the command processor complains, the menu returns.
  std::filesystem::remove(Path("VELM_RPT.BAT"));
  std::filesystem::remove(Path("QUORVILE.BAT"));
  tmux_->SendKeys({"Enter"});
  tmux_->WaitFor("never", 600);
  EXPECT_EQ(MenuScreen(), on_companion);
  tmux_->SendKeys({"Right", "Up", "Up", "Up", "Enter"});
  tmux_->WaitFor("never", 600);
  EXPECT_EQ(MenuScreen(), on_report);
  EXPECT_TRUE(Exists("VELM.TMP")) << "the marker stays";
}

// What went wrong before: a batch file copied in without its run bit was
// refused, and a command's output landed on the terminal's own screen under
// what stood there. Each runs by its path on a cleared terminal, its output
// from row 25, column 1.
TEST_F(MenuE2e, BatchFilesWithoutTheRunBitRunOnAClearedTerminal) {
  const struct {
    const char* file;
    std::vector<std::string> keys;
  } cases[] = {{"VELM_RPT.BAT", {"Right"}}, {"QUORVILE.BAT", {"Left", "Down", "Down", "Down"}}};
  for (const auto& c : cases) {
    std::ofstream(Path(c.file)) << "printf 'RAN'\nread answer\n";
    std::filesystem::permissions(Path(c.file), std::filesystem::perms::owner_read |
                                                   std::filesystem::perms::owner_write);
    tmux_->SendKeys(c.keys);
    tmux_->SendKeys({"Enter"});
    ASSERT_TRUE(tmux_->WaitFor("RAN")) << c.file << "\n" << tmux_->Capture();
    std::string screen = tmux_->Capture();
    EXPECT_EQ(screen, std::string(24, '\n') + "RAN\n") << c.file;
    std::string cursor;
    tmux_->Tmux({"display-message", "-p", "-t", "velm", "#{cursor_y},#{cursor_x}"}, &cursor);
    EXPECT_EQ(cursor, "24,3\n") << c.file << ": row 25, after the three letters";
    tmux_->SendKeys({"Enter"});
    ASSERT_TRUE(tmux_->WaitFor("MAIN MENU")) << c.file;
  }
}

// Ctrl+Enter in each encoding runs the highlighted entry like Enter; Ctrl+Esc
// in each leaves the menu, and in the dialog (where only Esc is alerted) it
// is not taken for Esc.
TEST_F(MenuE2e, CtrlEnterAndCtrlEscArriveInEveryEncoding) {
  tmux_->SendKeys(kToExit);
  for (const char* ctrl_enter : {"\x1b[13;5u", "\x1b[27;5;13~", "\n"}) {
    tmux_->SendBytes(ctrl_enter);
    EXPECT_TRUE(DialogShows()) << "Ctrl+Enter as " << ctrl_enter + 1;
    tmux_->SendKeys({"Escape"});
    ASSERT_TRUE(DialogGone()) << tmux_->Capture();
  }
  for (const char* ctrl_esc : {"\x1b[27;5u", "\x1b[21~"}) {
    tmux_->SendBytes(ctrl_esc);
    ASSERT_TRUE(DialogShows()) << "Ctrl+Esc as " << ctrl_esc + 1;
    EXPECT_EQ(tmux_->Capture().find("MAIN MENU"), std::string::npos) << ctrl_esc + 1;
    tmux_->SendBytes(ctrl_esc);
    tmux_->WaitFor("never", 200);
    EXPECT_NE(tmux_->Capture().find(kDialog), std::string::npos) << ctrl_esc + 1;
    AnswerNo();
  }
}

// With ISIG or IXON on, Ctrl+C would end the program and Ctrl+S freeze its
// output; here they are keys that the menu ignores.
TEST_F(MenuE2e, CtrlCQAndSAreKeys) {
  tmux_->SendKeys({"C-c", "C-s"});
  tmux_->SendKeys(kToExit);
  tmux_->SendKeys({"Enter"});
  EXPECT_TRUE(DialogShows()) << tmux_->Capture();
  tmux_->SendKeys({"C-q", "Escape"});
  EXPECT_TRUE(DialogGone());
  tmux_->SendKeys({"Escape"});
  ASSERT_TRUE(DialogShows());
  tmux_->SendKeys({"Escape"});
  EXPECT_EQ(ExitStatus(), 0);
}

}  // namespace
}  // namespace velm_test
