/*
 * Runs a RowField, a coloured bar that picks one entry of a page, with scripted keys on the
 * headless terminal. The field is given no count of entries, so Page must draw them first: the
 * text on screen decides where the bar may go. Run reads and updates the caller's row_index, which
 * counts from 1, and returns how the wait ended. The bar is gone again after Run, so its colours
 * are looked up in what the terminal last showed.
 */
#include "rt/field_row.h"

#include <gtest/gtest.h>

#include "rt/display.h"
#include "rt/keyboard.h"
#include "support/headless.h"

namespace rt {
namespace {

using rt_test::HeadlessTest;

constexpr uint8_t kRowAttr = Attr(kBlack, kCyan);
constexpr uint8_t kBar = Attr(kWhite, kBlue);

class RowFieldTest : public HeadlessTest {
 protected:
  // A page of 5 one-line entries at rows 4-8 of a window; `shown` entries
  // hold text, the rest are blank.
  void Page(int shown, int lines = 1) {
    window_ = std::make_unique<Window>(WindowSpec{.rows = 20, .cols = 40, .row = 3, .col = 5,
                                                  .attr = kRowAttr});
    // The text starts in column 3, one to the right of the bar's left edge. With three lines to an
    // entry the second one lands on row 4 + 1 * 3 = 7.
    for (int e = 0; e < shown; ++e) Show(4 + e * lines, 3, "entry " + std::to_string(e + 1));
  }
  std::unique_ptr<Window> window_;
};

TEST_F(RowFieldTest, BarMovesWithinTheShownEntries) {
  struct Case {
    // With three entries drawn, 0 and 5 both name no shown entry, and Run brings either to 1.
    int start;
    const char* script;
    Ending::Kind kind;
    int row_index;
    int beeps;
  } cases[] = {
      {2, "{Enter}", Ending::kForward, 2, 0},
      {5, "{Enter}", Ending::kForward, 1, 0},  // a blank entry: the bar goes to the first
      {0, "{Enter}", Ending::kForward, 1, 0},
      {1, "{End}{Enter}", Ending::kForward, 3, 0},
      {3, "{Home}{Del}", Ending::kForward, 1, 0},
      {1, "{Tab}{Tab}{Tab}{Ins}", Ending::kForward, 3, 0},  // Tab stops at the last shown
      {2, "{Left}{Right}{PgDn}", Ending::kForward, 2, 0},
      {2, "{F5}{CtrlLeft}b", Ending::kForward, 2, 2},        // other keys beep
      {3, "{Esc}", Ending::kBackward, 3, 0},
      {2, "{Bksp}", Ending::kForward, 2, 0},
  };
  Page(3);
  for (const Case& c : cases) {
    uint8_t row_index = static_cast<uint8_t>(c.start);
    RowField f({.top = 4, .left = 2, .width = 30, .page_rows = 5}, &row_index, kBar);
    // The beeps add up over the cases, so each case is judged by the difference.
    const size_t beeps_before = beeps.size();
    Type(c.script);
    const Ending end = f.Run();
    EXPECT_EQ(end.kind, c.kind) << c.script;
    EXPECT_EQ(row_index, c.row_index) << c.start << " " << c.script;
    EXPECT_EQ(static_cast<int>(beeps.size() - beeps_before), c.beeps) << c.script;
    EXPECT_EQ(AttrAt(4 + c.row_index - 1, 2), kRowAttr) << "the bar comes off: " << c.script;
  }
}

TEST_F(RowFieldTest, BarIsShownWhileItWaits) {
  Page(3);
  uint8_t row_index = 2;
  RowField f({.top = 4, .left = 2, .width = 30, .page_rows = 5}, &row_index, kBar);
  // The 10 ms before Enter make the field wait, which brings the bar to the terminal.
  Type("{+10}{Enter}");
  f.Run();
  // What the terminal showed during the wait: the bar over entry 2 only.
  EXPECT_EQ(term.shown().at(3 + 5 - 1, 5 + 2 - 1).attr, kBar);
  // The bar's last column is 2 + 30 - 1 = 31; window row 5, column 31 is screen row 7, column 35.
  EXPECT_EQ(term.shown().at(3 + 5 - 1, 5 + 31 - 1).attr, kBar);
  EXPECT_EQ(term.shown().at(3 + 4 - 1, 5 + 2 - 1).attr, kRowAttr);
}

TEST_F(RowFieldTest, AllBlankPageDoesNotWait) {
  Page(0);
  uint8_t row_index = 1;
  RowField f({.top = 4, .left = 2, .width = 30, .page_rows = 5}, &row_index, kBar);
  // Differs from the queued x, so the key returned shows whether Run read one.
  SetLastKey(kIns);
  Type("x");
  const Ending end = f.Run();
  EXPECT_EQ(end.kind, Ending::kForward);
  EXPECT_EQ(end.key, kIns) << "the last key read";
  EXPECT_EQ(term.keys_left(), 1u) << "no key taken";
}

TEST_F(RowFieldTest, ThreeLineEntries) {
  Page(2, 3);
  uint8_t row_index = 1;
  // page_rows counts entries, not lines: this page covers rows 4-12, and End can reach the second
  // entry.
  RowField f({.top = 4, .left = 2, .width = 30, .page_rows = 3, .entry_lines = 3}, &row_index,
             kBar);
  Type("{End}{+10}{Enter}");
  f.Run();
  EXPECT_EQ(row_index, 2);
  for (int line = 7; line <= 9; ++line) {
    EXPECT_EQ(term.shown().at(3 + line - 1, 5 + 2 - 1).attr, kBar) << line;
  }
  // Row 10 is the first line of the blank third entry, just below the bar.
  EXPECT_EQ(term.shown().at(3 + 10 - 1, 5 + 2 - 1).attr, kRowAttr);
}

}  // namespace
}  // namespace rt
