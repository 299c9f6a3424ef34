/*
 * Runs the whole memo editor against the global screen, with a scripted host in place of the
 * keyboard, help and beeper. The host calls the test back before each key it hands over, which is
 * the only chance to see the screen while the editor is running; what is left after it returns is
 * checked directly. The memo bytes, the last key and the final screen show what the calling form
 * gets back. The last test checks the alert-slot lookup alone.
 */
#include "memo/memo_editor.h"

#include <array>
#include <functional>

#include <gtest/gtest.h>

#include "memo/memo_fixture.h"
#include "memo/memo_text.h"
#include "rt/display.h"
#include "rt/keyboard.h"

namespace memo_test {
namespace {

constexpr uint8_t kMemoAttr = rt::Attr(rt::kBlue, rt::kCyan);

// The CP437 bytes of n screen cells from (row, col).
std::string Cells(int row, int col, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += static_cast<char>(rt::Screen().at(row, col + i).ch);
  return s;
}

// Keys from a script; before each wait it lets the test look at the screen.
class FakeHost : public memo::MemoHost {
 public:
  explicit FakeHost(const std::string& keys) : keys_(Keys(keys)) {
    // Four slots are used; the rest stay (0, 0), which alerts nothing.
    alerts_[0] = {rt::kCtrlEnter, rt::kCtrlEnter};
    alerts_[1] = {rt::kCtrlEsc, rt::kCtrlEsc};
    alerts_[2] = {rt::F(1), rt::F(1)};
    alerts_[3] = {rt::F(3), rt::F(3)};
  }
  rt::Key WaitKey() override {
    // Called before the count goes up, so wait n shows the screen after n keys have been handed
    // out. A wait made by a message window counts too.
    if (on_wait) on_wait(waits_);
    ++waits_;
    EXPECT_LT(next_, keys_.size()) << "the editor waited past the script";
    // A script that runs out yields Esc, so the test fails but the editor can still end.
    return next_ < keys_.size() ? keys_[next_++] : rt::kEsc;
  }
  std::span<const rt::AlertSlot> Alerts() override { return alerts_; }
  void HLP_MEMO() override { ++helps; }
  void Beep() override { ++beeps; }

  std::function<void(int wait)> on_wait;
  int helps = 0, beeps = 0;

 private:
  std::vector<rt::Key> keys_;
  size_t next_ = 0;
  int waits_ = 0;
  std::array<rt::AlertSlot, 16> alerts_{};
};

// The item form's memo: 9 x 60, window at screen rows 18-21, columns 15-74.
struct ItemMemo {
  // memo points into bytes, so the string must not be resized or the struct copied while the memo
  // is in use.
  ItemMemo() : bytes(9 * 60, ' ') {
    // Screen and MEMO_STATE are global, so each test must reset them before it runs.
    rt::Screen() = rt::ScreenBuffer{};
    memo = {bytes.data(), 9, 60};
    // These two are offsets: 17 and 14 put the window's first character at row 18, column 15.
    memo::MEMO_STATE.WIN_ROW = 17;
    memo::MEMO_STATE.WIN_COL = 14;
    memo::MEMO_STATE.WIN_ROWS = 4;
    memo::MEMO_STATE.WIN_COLS = 60;
    memo::MEMO_STATE.TEXT_FG = rt::kBlue;
    memo::MEMO_STATE.TEXT_BG = rt::kCyan;
  }
  std::string Element(int i) const { return Readable({memo::RTrim(memo.Element(i))}); }
  std::string bytes;
  memo::MemoArray memo;
};

TEST(EditMemo, TypesWrapsAndSavesInTheWindow) {
  ItemMemo m;
  std::string words;
  for (int i = 0; i < 14; ++i) words += "word ";
  FakeHost host(words + "<Enter>end<Esc>");
  host.on_wait = [](int wait) {
    if (wait != 0) return;
    const rt::CursorState& c = rt::Screen().cursor;
    EXPECT_EQ(c.row, 18);
    EXPECT_EQ(c.col, 15);
    EXPECT_TRUE(c.visible);
    EXPECT_EQ(c.shape, rt::CursorShape::kBlock) << "insert mode";
    EXPECT_EQ(rt::Screen().at(21, 74).attr, kMemoAttr);
  };
  memo::EDIT_MEMO(m.memo, &host);
  // Eleven words take 54 characters; a twelfth would make 59 and reach the wrap column, so the
  // other three move down.
  EXPECT_EQ(m.Element(1), "[word word word word word word word word word word word]");
  EXPECT_EQ(m.Element(2), "[word word word #]");
  EXPECT_EQ(m.Element(3), "[end]");
  EXPECT_EQ(rt::LastKey(), rt::kEsc);
  EXPECT_FALSE(rt::Screen().cursor.visible);
  EXPECT_EQ(Cells(19, 15, 16), Marks("word word word #"));
  EXPECT_EQ(rt::Screen().at(20, 15).ch, 'e');
  EXPECT_EQ(rt::Screen().at(20, 15).attr, kMemoAttr);
}

TEST(EditMemo, KeysAndTheirEffects) {
  ItemMemo m;
  m.memo.SetElement(1, Marks("abc#"));
  FakeHost host("<F1><F9><Ins><CtrlC><F3>");
  host.on_wait = [](int wait) {
    if (wait == 3) {
      EXPECT_EQ(rt::Screen().cursor.shape, rt::CursorShape::kLine) << "overwrite";
    }
    if (wait == 4) {
      // The mark is the fourth character, and 15 + 3 is column 18.
      EXPECT_EQ(rt::Screen().at(18, 18).ch, 0xBC) << "mark shown";
    }
  };
  memo::EDIT_MEMO(m.memo, &host);
  EXPECT_EQ(host.helps, 1);
  EXPECT_EQ(host.beeps, 1);
  EXPECT_EQ(rt::LastKey(), rt::F(3)) << "an alerted key ends the editor";
  // The visible mark is only drawn; the record still holds the original byte.
  EXPECT_EQ(m.Element(1), "[abc#]");
}

TEST(EditMemo, BlockHighlightIsGoneWhenTheEditorEnds) {
  ItemMemo m;
  m.memo.SetElement(1, "abcdef");
  FakeHost host("<AltK><Right><Right><CtrlEnter>");
  host.on_wait = [](int wait) {
    // After three keys the block covers columns 1 to 3, cells 15 to 17. It is still being marked
    // when Ctrl+Enter arrives, so the highlight has to be painted over on leaving.
    if (wait != 3) return;
    EXPECT_EQ(rt::Screen().at(18, 15).attr, rt::Attr(rt::kWhite, rt::kBrown));
    EXPECT_EQ(rt::Screen().at(18, 17).attr, rt::Attr(rt::kWhite, rt::kBrown));
    EXPECT_EQ(rt::Screen().at(18, 18).attr, kMemoAttr);
  };
  memo::EDIT_MEMO(m.memo, &host);
  EXPECT_EQ(rt::Screen().at(18, 15).attr, kMemoAttr) << "the form reads its colours here";
}

TEST(EditMemo, FullMemoShowsTheMessageAndWaitsForAKey) {
  ItemMemo m;
  for (int i = 1; i <= 9; ++i) m.memo.SetElement(i, std::string(59, 'a' + i - 1));
  FakeHost host("<End>x<Space><Esc>");
  rt::ScreenBuffer before_message;
  // Wait 0 takes End, wait 1 takes x, and wait 2 is the message's own, which uses up the space;
  // that is why no space is typed into the memo. By wait 3 the screen must match the one saved
  // before x.
  host.on_wait = [&](int wait) {
    if (wait == 1) before_message = rt::Screen();
    if (wait == 3) {
      EXPECT_EQ(rt::Screen(), before_message) << "the message window closed";
    }
    if (wait != 2) return;  // the message's own wait
    EXPECT_EQ(Cells(14, 31, 27), "No more room in memo field!");
    EXPECT_EQ(rt::Screen().at(14, 31).attr, 0x4F);
    EXPECT_EQ(rt::Screen().at(12, 28).ch, 0xC9);
  };
  memo::EDIT_MEMO(m.memo, &host);
  EXPECT_EQ(host.beeps, 1);
  EXPECT_EQ(m.Element(1), "[" + std::string(59, 'a') + "]") << "the key was undone";
  EXPECT_EQ(rt::LastKey(), rt::kEsc);
}

TEST(Alerted, SlotsAndRanges) {
  std::array<rt::AlertSlot, 16> slots{};
  // The used slots are scattered among free ones, so the search must not stop at the first free
  // slot. Ranges include both ends.
  slots[3] = {rt::F(1), rt::F(1)};
  slots[15] = {0xF000, 0xFFFF};
  slots[7] = {'a', 'c'};
  const std::pair<rt::Key, bool> cases[] = {
      {rt::F(1), true}, {rt::F(2), false}, {'a', true}, {'b', true}, {'c', true},
      {'d', false},     {0xFFFF, true},    {0xF000, true}, {0xEFFF, false},
      {0, false},  // free slots are (0, 0) and alert nothing
  };
  for (auto [key, want] : cases) EXPECT_EQ(memo::ALERTED(slots, key), want) << key;
}

}  // namespace
}  // namespace memo_test
