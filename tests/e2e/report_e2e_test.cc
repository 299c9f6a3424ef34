#include <gtest/gtest.h>

#include <string>

#include "e2e/report_e2e_fixture.h"

namespace velm_test {
namespace {

constexpr const char* kTitlesForm = "Enter Report Title:";

class ReportE2e : public ReportProgramE2e {
 public:
  // From the menu: "g" and Enter open the titles form.
  void OpenTitles() {
    tmux_->SendText("g");
    tmux_->SendKeys({"Enter"});
    ASSERT_TRUE(tmux_->WaitFor(kTitlesForm, 10000)) << tmux_->Capture();
  }
  // The title field's text as shown, trailing blanks dropped.
  std::string ShownTitle() {
    auto [row, col] = Locate(kTitlesForm);
    const std::string line = Row(row + 1);
    std::string title;
    int at = 1;
    for (size_t i = 0; i < line.size(); ++i) {
      const bool starts = (static_cast<unsigned char>(line[i]) & 0xC0) != 0x80;
      if (starts && i > 0) ++at;
      if (at >= col && at < col + 70) title += line[i];
    }
    return title.substr(0, title.find_last_not_of(' ') + 1);
  }
  // Back on the menu after a form or page closed.
  void BackOnMenu() {
    ASSERT_TRUE(Eventually([&] { return tmux_->Capture().find(kTitlesForm) == std::string::npos; }))
        << tmux_->Capture();
    ASSERT_TRUE(tmux_->WaitFor(kMenu)) << tmux_->Capture();
    tmux_->WaitFor("never", 1200);  // the printer's second of pause
  }
};

// The report program on its own: the stored default device on its device
// line, the highlight moved by arrows and first letters, the titles form
// changing record 1 (kept over a restart) or leaving it on Ctrl+Esc, and Esc
// ending it with code 0.
TEST_F(ReportE2e, StartsOnItsOwnAndKeepsTitles) {
  StartReport();
  PastTheReminder();
  const std::string normal = ColoursOf(" 2> Item Report - All by Item");
  tmux_->SendKeys({"Down"});
  EXPECT_TRUE(Eventually([&] { return ColoursOf(" 2> Item Report - All by Item") != normal; }))
      << "Down moves the highlight";
  tmux_->SendKeys({"Right"});
  EXPECT_TRUE(Eventually([&] { return ColoursOf(" 2> Item Report - All by Item") == normal; }));
  EXPECT_NE(ColoursOf("A> Correspondence #2"), normal) << "Right: the same row, other box";
  tmux_->SendText("3");
  EXPECT_TRUE(Eventually([&] { return ColoursOf(" 3> Item Report - Select") != normal; }));

  OpenTitles();
  tmux_->SendKeys({"Enter", "C-End"});
  tmux_->SendText("SPRING SALE");
  tmux_->SendKeys({"Enter", "Enter"});
  BackOnMenu();
  tmux_->SendKeys({"Escape"});
  EXPECT_EQ(ExitStatus(), 0);

  StartReport();
  PastTheReminder();
  OpenTitles();
  EXPECT_EQ(ShownTitle(), "SPRING SALE");
  tmux_->SendKeys({"Enter", "C-End"});
  tmux_->SendText("NOT KEPT");
  tmux_->SendBytes(kCtrlEsc);
  BackOnMenu();
  tmux_->SendBytes(kCtrlEsc);  // on the menu it ends the program too
  EXPECT_EQ(ExitStatus(), 0);
  StartReport();
  PastTheReminder();
  OpenTitles();
  EXPECT_EQ(ShownTitle(), "SPRING SALE");
}

TEST_F(ReportE2e, HelpPagesOpenAndCloseWithTheirKeys) {
  StartReport();
  PastTheReminder();
  tmux_->SendKeys({"F1"});
  ASSERT_TRUE(tmux_->WaitFor("Online-Help")) << tmux_->Capture();
  tmux_->SendKeys({"Down", "Enter"});
  ASSERT_TRUE(tmux_->WaitFor("Tagging for Report")) << tmux_->Capture();
  tmux_->SendText("x");  // beeps, the page stays
  tmux_->WaitFor("never", 300);
  EXPECT_NE(tmux_->Capture().find("On-line Help"), std::string::npos);
  tmux_->SendKeys({"Enter"});
  ASSERT_TRUE(Eventually([&] { return tmux_->Capture().find("On-line Help") == std::string::npos; }));
  EXPECT_NE(tmux_->Capture().find("Online-Help"), std::string::npos) << "the topic menu again";
  tmux_->SendKeys({"Escape"});
  ASSERT_TRUE(Eventually([&] { return tmux_->Capture().find("Online-Help") == std::string::npos; }));
  ASSERT_TRUE(tmux_->WaitFor(kMenu));
  tmux_->WaitFor("never", 1200);
  tmux_->SendKeys({"Escape"});
  EXPECT_EQ(ExitStatus(), 0);
}

// Main menu entry 2 runs VELM_RPT.BAT, which velm-setup made to start
// build/velm_rpt over the same data; leaving it draws the main menu again,
// and the next run sees what the last one wrote.
TEST_F(ReportE2e, MainMenuEntryTwoStartsTheReportProgram) {
  StartAtMenu();
  tmux_->SendKeys({"Right"});
  const std::string main_menu = MenuScreen();
  tmux_->SendKeys({"Enter"});
  ASSERT_TRUE(tmux_->WaitFor(kMenu, 10000)) << tmux_->Capture();
  PastTheReminder();
  OpenTitles();
  tmux_->SendKeys({"Enter", "C-End"});
  tmux_->SendText("FROM THE REPORT PROGRAM");
  tmux_->SendKeys({"Enter", "Enter"});
  BackOnMenu();
  tmux_->SendKeys({"Escape"});
  ASSERT_TRUE(tmux_->WaitFor("MAIN MENU", 10000)) << tmux_->Capture();
  tmux_->WaitFor("never", 300);
  EXPECT_EQ(MenuScreen(), main_menu);

  tmux_->SendKeys({"Enter"});
  ASSERT_TRUE(tmux_->WaitFor(kMenu, 10000)) << tmux_->Capture();
  PastTheReminder();
  OpenTitles();
  EXPECT_EQ(ShownTitle(), "FROM THE REPORT PROGRAM");
  tmux_->SendBytes(kCtrlEsc);
  BackOnMenu();
  tmux_->SendKeys({"Escape"});
  ASSERT_TRUE(tmux_->WaitFor("MAIN MENU", 10000)) << tmux_->Capture();
  ExitFromMenu();
}

}  // namespace
}  // namespace velm_test
