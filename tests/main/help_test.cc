/*
 * Drives the help pages with scripted keys on a headless terminal and checks the path from page to
 * page, the beeps and the screen left behind. Keys are queued before a page is called, because the
 * call runs until a key closes the page. The terminal notes the heading in view at each waiting
 * read, so its list gives the pages in the order they were shown.
 */
#include "main/help.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main/globals.h"
#include "rt/beep.h"
#include "rt/display.h"
#include "rt/keyboard.h"
#include "rt/terminal_headless.h"

namespace velm {
namespace {

// Notes the page number (or the heading) shown each time a key is read.
class PageRecorder : public rt::HeadlessTerminal {
 public:
  using HeadlessTerminal::HeadlessTerminal;
  bool ReadKey(rt::Key* key, int timeout_ms) override {
    // The heading is taken before the key is read, so it names the page that key acts on. Reads
    // with a timeout of zero or more are not noted.
    if (timeout_ms < 0) seen.push_back(Heading(shown()));
    return HeadlessTerminal::ReadKey(key, timeout_ms);
  }
  // Six characters from "PG " give "PG 1/5"; a page without that mark in row 5 is known by its
  // title in row 1, or by an empty string.
  static std::string Heading(const rt::ScreenBuffer& s) {
    std::string band = s.RowText(5);
    size_t pg = band.find("PG ");
    if (pg != std::string::npos) return band.substr(pg, 6);
    std::string top = s.RowText(1);
    for (const char* name : {"EDIT FORMS", "MEMOS", "DATA TABLES", "QUERY FORM"})
      if (top.find(name) != std::string::npos) return name;
    return "";
  }
  std::vector<std::string> seen;
};

class HelpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::SetSystemClock(&clock_);
    rt::InstallTerminal(&terminal_);
    rt::Screen() = rt::ScreenBuffer{};
    // A non-blank background lets a test see whether the caller's screen really came back.
    rt::Screen().Fill(rt::kFullScreen, 0xB1, rt::Attr(rt::kDarkGrey, rt::kLightGrey));
    rt::SetBeepObserver([this](int, int) { ++beeps_; });
  }
  // The terminal, clock and beep observer point into this fixture, so they must be uninstalled
  // before it is destroyed.
  void TearDown() override {
    rt::SetBeepObserver(nullptr);
    rt::InstallTerminal(nullptr);
    rt::SetSystemClock(nullptr);
    SetMaintenanceGate(nullptr);
  }
  void Type(std::initializer_list<rt::Key> keys) {
    for (rt::Key k : keys) terminal_.Type(k);
  }

  rt::VirtualClock clock_;
  PageRecorder terminal_{&clock_};
  int beeps_ = 0;
};

TEST_F(HelpTest, F1ChainsToPageFiveAndEscStepsBackPageByPage) {
  const rt::ScreenBuffer before = rt::Screen();
  // Four F1 keys lead from page 1 to 5 and the fifth stays there; five Esc keys then go back
  // through 4, 3, 2 and 1 and out. Ten reads give ten entries, with 5/5 twice.
  Type({rt::F(1), rt::F(1), rt::F(1), rt::F(1), rt::F(1), rt::kEsc, rt::kEsc, rt::kEsc, rt::kEsc,
        rt::kEsc});
  HLP_MAIN();
  EXPECT_EQ(terminal_.seen,
            (std::vector<std::string>{"PG 1/5", "PG 2/5", "PG 3/5", "PG 4/5", "PG 5/5", "PG 5/5",
                                      "PG 4/5", "PG 3/5", "PG 2/5", "PG 1/5"}));
  EXPECT_EQ(beeps_, 1) << "F1 on the last page beeps";
  EXPECT_EQ(rt::Screen(), before) << "leaving the help restores the caller's screen";
  EXPECT_EQ(terminal_.keys_left(), 0u);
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
    beeps_ = 0;
    Type({c.key});
    // A key that does not close needs an Esc after it to end the call. If it did close the page,
    // that Esc would be left over and keys_left() would be 1.
    if (!c.closes) Type({rt::kEsc});
    c.page();
    EXPECT_EQ(beeps_, c.beeps) << "key " << c.key;
    EXPECT_EQ(terminal_.keys_left(), 0u) << "key " << c.key;
  }
}

TEST_F(HelpTest, EditFormPageLeadsToTheMemoPage) {
  Type({rt::F(1), rt::kEsc, rt::kEsc});
  HLP_FRM();
  EXPECT_EQ(terminal_.seen, (std::vector<std::string>{"EDIT FORMS", "MEMOS", "EDIT FORMS"}));
}

TEST_F(HelpTest, CtrlF10OnPageOneRunsTheGateWithActionKept) {
  static int calls;
  calls = 0;
  // The gate changes ACTION on purpose: finding kChange at the end proves that the help puts the
  // caller's value back.
  SetMaintenanceGate([] {
    ++calls;
    ACTION = kDelete;
  });
  ACTION = kChange;
  // Ctrl+F10 runs the gate on page 1, F1 moves to page 2, where Ctrl+F10 beeps, and two Esc keys
  // leave.
  Type({rt::CtrlF(10), rt::F(1), rt::CtrlF(10), rt::kEsc, rt::kEsc});
  HLP_MAIN();
  EXPECT_EQ(calls, 1) << "only page 1 opens the gate";
  EXPECT_EQ(beeps_, 1) << "Ctrl+F10 on page 2 beeps";
  EXPECT_EQ(ACTION, kChange);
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
    Type({rt::kEsc});
    c.page();
    // The page was shown when its one key was read.
    EXPECT_NE(terminal_.shown().RowText(c.row).find(c.text), std::string::npos) << c.text;
  }
}

}  // namespace
}  // namespace velm
