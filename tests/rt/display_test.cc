/*
 * Exercises character conversion, the screen buffer, windows, frames and the scripted keyboard,
 * mostly by drawing and then reading single cells back. Rows and columns count from 1. Tests that
 * draw on the shared screen start by giving it fresh contents, since it outlives a single test.
 */
#include "rt/display.h"

#include <gtest/gtest.h>

#include "rt/keyboard.h"
#include "rt/terminal_headless.h"

namespace rt {
namespace {

TEST(Cp437, EveryByteRoundTripsThroughUtf8) {
  // The counter is an int because an eight-bit one could never reach 256 and the loop would not
  // end.
  for (int b = 1; b < 256; ++b) {
    std::string one(1, static_cast<char>(b));
    std::string back = Utf8ToCp437(Cp437ToUtf8(one));
    if (b < 0x20 || b == 0x7F) continue;  // control glyphs read back as controls
    EXPECT_EQ(back, one) << "byte " << b;
  }
  EXPECT_EQ(Cp437ToUtf8("\xFF"), "\xC2\xA0");  // the paragraph mark
  // The literal is in two pieces because b is a hex digit and would otherwise be read as part of
  // the escape before it.
  EXPECT_EQ(Utf8ToCp437("a\xE2\x82\xAC" "b"), "ab");  // no CP437 form: dropped
}

TEST(ScreenBuffer, ScrollKeepsTheVacatedLinesColours) {
  ScreenBuffer s;
  s.Put(1, 1, "one", Attr(kWhite, kBlue));
  s.Put(2, 1, "two", Attr(kYellow, kRed));
  // Positive counts move text up: "two" arrives in row 1 with its own colours, and row 2 goes
  // blank but stays yellow on red. The -1 below moves it down again.
  s.Scroll({1, 1, 2, 3}, 1);
  EXPECT_EQ(s.at(1, 1).ch, 't');
  EXPECT_EQ(s.at(1, 1).attr, Attr(kYellow, kRed));
  EXPECT_EQ(s.at(2, 1).ch, ' ');
  EXPECT_EQ(s.at(2, 1).attr, Attr(kYellow, kRed));
  s.Scroll({1, 1, 2, 3}, -1);
  EXPECT_EQ(s.at(2, 2).ch, 'w');
  EXPECT_EQ(s.at(1, 2).ch, ' ');
}

TEST(Window, ClosingRestoresExactlyWhatItCovered) {
  Screen() = ScreenBuffer{};
  Screen().Fill(kFullScreen, 0xB1, Attr(kDarkGrey, kLightGrey));
  ScreenBuffer before = Screen();
  {
    // The braces matter: the window closes when w goes out of scope, before the final comparison.
    // It covers columns 10 to 29, and its own position 2,2 is screen position 4,11. Text shown at
    // its column 18 starts at screen column 27, so column 30 must keep the background.
    Window w({.rows = 5, .cols = 20, .row = 3, .col = 10, .attr = Attr(kWhite, kCyan),
              .frame = Frame::kSingle});
    Show(2, 2, "inside", Attr(kBlue, kCyan));
    Show(2, 18, "clipped at the edge");
    EXPECT_EQ(Screen().at(4, 11).ch, 'i');
    EXPECT_EQ(Screen().at(3, 10).ch, 0xDA);
    EXPECT_EQ(Screen().at(4, 30).ch, 0xB1) << "output stays inside the window";
  }
  EXPECT_EQ(Screen(), before);
}

TEST(DrawFrame, MixedFramesJoinAtTheirCorners) {
  struct Case {
    Frame frame;
    const char* corners;  // top-left, top-right, bottom-left, bottom-right
    const char* edges;    // top, bottom, left, right
  } cases[] = {
      {Frame::kSingle, "\xDA\xBF\xC0\xD9", "\xC4\xC4\xB3\xB3"},
      {Frame::kDouble, "\xC9\xBB\xC8\xBC", "\xCD\xCD\xBA\xBA"},
      {Frame::kDoubleSides, "\xD6\xB7\xD3\xBD", "\xC4\xC4\xBA\xBA"},
      {Frame::kDoubleRightBottom, "\xDA\xB7\xD4\xBC", "\xC4\xCD\xB3\xBA"},
  };
  for (const Case& c : cases) {
    Screen() = ScreenBuffer{};
    DrawFrame(2, 3, 5, 9, c.frame, Attr(kBlack, kLightGrey));
    const std::string corners = {static_cast<char>(Screen().at(2, 3).ch),
                                 static_cast<char>(Screen().at(2, 9).ch),
                                 static_cast<char>(Screen().at(5, 3).ch),
                                 static_cast<char>(Screen().at(5, 9).ch)};
    // Edges are sampled away from the corners: column 5 lies between 3 and 9, row 3 between 2 and
    // 5.
    const std::string edges = {static_cast<char>(Screen().at(2, 5).ch),
                               static_cast<char>(Screen().at(5, 5).ch),
                               static_cast<char>(Screen().at(3, 3).ch),
                               static_cast<char>(Screen().at(3, 9).ch)};
    EXPECT_EQ(corners, c.corners) << static_cast<int>(c.frame);
    EXPECT_EQ(edges, c.edges) << static_cast<int>(c.frame);
  }
}

TEST(Window, UnplacedWindowFollowsTheLastOutput) {
  struct Case {
    int last_row, last_col, rows, cols;
    int top, left;
  } cases[] = {
      {5, 10, 6, 20, 6, 10},    // below the row, at the column
      {22, 10, 6, 20, 16, 10},  // no room below: above
      {4, 10, 22, 20, 2, 10},   // neither: centred (25-22)/2+1
      {5, 70, 6, 20, 6, 61},    // too far right: moved left
  };
  for (const Case& c : cases) {
    Screen() = ScreenBuffer{};
    // This output sets the position the window is placed from. After row 22, six rows below would
    // run to 28, past the 25 there are, so the window takes rows 16 to 21. At column 70, twenty
    // columns would run to 89, so the left edge moves to 80-20+1 = 61.
    ShowAbs(c.last_row, c.last_col, "x", Attr(kWhite, kBlack));
    Window w({.rows = c.rows, .cols = c.cols});
    EXPECT_EQ(w.area().top, c.top) << c.last_row << "," << c.last_col;
    EXPECT_EQ(w.area().left, c.left) << c.last_row << "," << c.last_col;
  }
}

TEST(Keyboard, PeekLooksWithoutTakingAndScriptMovesTheClock) {
  VirtualClock clock;
  HeadlessTerminal term(&clock);
  InstallTerminal(&term);
  term.Type('a');
  term.Type(kDown, 300);
  EXPECT_TRUE(KeyWaiting());
  EXPECT_EQ(PeekKey(), 'a');
  Key k = 0;
  ASSERT_TRUE(ReadKey(&k));
  EXPECT_EQ(k, 'a');
  EXPECT_FALSE(KeyWaiting()) << "the next key is still 300 ms away";
  // A timed read that fails still uses up its 100 ms. The next may wait 500 but returns as soon as
  // the key is due, so the clock stands at 300, not 600.
  EXPECT_FALSE(ReadKey(&k, 100));
  EXPECT_EQ(clock.NowMs(), 100);
  ASSERT_TRUE(ReadKey(&k, 500));
  EXPECT_EQ(k, kDown);
  EXPECT_EQ(clock.NowMs(), 300);
  EXPECT_EQ(LastKey(), kDown);
  EXPECT_THROW(ReadKey(&k), HeadlessTerminal::ScriptEnded);
  // The terminal and its clock are locals, so the pointer must be withdrawn before they go.
  InstallTerminal(nullptr);
}

}  // namespace
}  // namespace rt
