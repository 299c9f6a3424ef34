/*
 * Drives choice fields and menus with scripted keys and checks which entry is highlighted, what
 * reaches the bound variable and how the visit ends. Moving only shifts the highlight; the
 * variable changes when an entry is taken, and leaving backward keeps it as it was. Highlighted
 * entries are numbered from 1.
 */
#include "rt/field_choice.h"

#include <gtest/gtest.h>

#include "rt/display.h"
#include "rt/idle.h"
#include "support/headless.h"

namespace rt {
namespace {

using rt_test::HeadlessTest;

constexpr ChoiceColours kColours{Attr(kBlack, kLightGrey), Attr(kWhite, kBlue)};

class ChoiceFieldTest : public HeadlessTest {};

TEST_F(ChoiceFieldTest, MovesAndTakes) {
  struct Case {
    const char* start;
    const char* script;
    Ending::Kind kind;
    const char* stored;
    int beeps;
  } cases[] = {
      {"OPEN", "{Enter}", Ending::kForward, "OPEN", 0},
      {"PAID", "{Enter}", Ending::kForward, "PAID", 0},      // starts on the variable's
      {"none", "{Enter}", Ending::kForward, "OPEN", 0},      // else the first
      {"OPEN", "{Right}{Right}{Down}", Ending::kForward, "VOID", 0},
      {"OPEN", "{Right}{Right}{Right}{Enter}", Ending::kForward, "VOID", 0},  // no wrap
      {"OPEN", "{Left}{Enter}", Ending::kForward, "OPEN", 0},
      {"OPEN", "{End}{Home}{Right}{Enter}", Ending::kForward, "PAID", 0},
      {"OPEN", "v{Enter}", Ending::kForward, "VOID", 0},     // first letter, either case
      {"OPEN", "xP{Enter}", Ending::kForward, "PAID", 1},    // no choice begins with x
      {"OPEN", "{Right}{Up}", Ending::kBackward, "OPEN", 0},
      {"PAID", "{Esc}", Ending::kBackward, "PAID", 0},
  };
  // Down and Up do not move along this single row: Down takes the highlighted choice and Up leaves
  // without taking it. So {Right}{Up} highlights PAID but still leaves OPEN stored.
  for (const Case& c : cases) {
    std::string status = c.start;
    ChoiceField f({{5, 10, "OPEN"}, {5, 20, "PAID"}, {5, 30, "VOID"}}, BindText(&status), kColours);
    // The list grows through all the cases, so a case's own beeps are the difference.
    const size_t beeps_before = beeps.size();
    Type(c.script);
    const Ending end = f.Run();
    EXPECT_EQ(end.kind, c.kind) << c.start << " " << c.script;
    EXPECT_EQ(status, c.stored) << c.start << " " << c.script;
    EXPECT_EQ(static_cast<int>(beeps.size() - beeps_before), c.beeps) << c.script;
  }
}

TEST_F(ChoiceFieldTest, HighlightIsShownInItsColour) {
  std::string status = "PAID";
  ChoiceField f({{5, 10, "OPEN"}, {5, 20, "PAID"}}, BindText(&status), kColours);
  f.Display();
  EXPECT_EQ(Screen().at(5, 20).attr, kColours.highlight);
  EXPECT_EQ(Screen().at(5, 10).attr, kColours.normal);
  EXPECT_EQ(f.highlighted(), 2);
}

// The main menu's boxes: two columns, four rows.
std::vector<ChoiceEntry> MainMenu() {
  const char* names[] = {"    Inventory   ", "     Report     ", "    Invoice     ",
                         "     Utility    ", "    Contacts    ", "      Note      ",
                         "    Switch    ",     "      Exit      "};
  std::vector<ChoiceEntry> entries;
  // Pairs share a row, with odd entries at column 9 and even ones at column 38. Entry 6 (i = 5)
  // lands at row 8 + 3*2 = 14, column 38, so Down adds 2 to the entry number and Right adds 1.
  for (int i = 0; i < 8; ++i) entries.push_back({8 + 3 * (i / 2), i % 2 ? 38 : 9, names[i]});
  return entries;
}

class MenuFieldTest : public HeadlessTest {};

TEST_F(MenuFieldTest, ArrowsMoveByScreenPositionWithoutWrap) {
  struct Case {
    const char* script;
    int highlighted;
  } cases[] = {
      {"", 1},
      {"{Down}", 3},
      {"{Right}", 2},
      {"{Right}{Right}", 2},
      {"{Up}", 1},
      {"{Left}", 1},
      {"{Down}{Down}{Down}{Down}", 7},
      {"{Right}{Down}{Left}", 3},
      {"{End}", 8},
      {"{End}{Home}", 1},
      {"n", 6},
      {"i", 3},  // the next entry beginning with I after Inventory
      {"e", 8},
  };
  // Each case builds a new field over an empty variable, so the highlight starts on entry 1. First
  // letters are matched past the leading blanks of the entry text.
  for (const Case& c : cases) {
    std::string chosen;
    MenuField f(MainMenu(), BindText(&chosen), kColours);
    Type(c.script);
    Type("{Enter}");
    EXPECT_EQ(f.Run().kind, Ending::kForward) << c.script;
    EXPECT_EQ(f.highlighted(), c.highlighted) << c.script;
    // The stored text is the whole entry, blanks included; the highlight counts from 1 and the
    // vector from 0.
    EXPECT_EQ(chosen, MainMenu()[static_cast<size_t>(c.highlighted - 1)].text) << c.script;
  }
}

TEST_F(MenuFieldTest, HighlightComesBackToTheLastEntryTaken) {
  std::string chosen;
  MenuField f(MainMenu(), BindText(&chosen), kColours);
  // Down goes from entry 1 to 3 and Right to 4. Ctrl+Enter takes the entry just as Enter does.
  Type("{Down}{Right}{CtrlEnter}");
  f.Run();
  EXPECT_EQ(chosen, "     Utility    ");
  f.Display();
  EXPECT_EQ(f.highlighted(), 4);
  Type("{Esc}");
  EXPECT_EQ(f.Run().kind, Ending::kBackward);
  EXPECT_EQ(chosen, "     Utility    ");
}

TEST_F(MenuFieldTest, TakingAnEntryCallsTheIdleProcedureOnce) {
  std::string chosen;
  MenuField f(MainMenu(), BindText(&chosen), kColours);
  int seen = 0;
  // The script has no pauses, so the interval never runs out while the menu waits. Entry 2 can be
  // seen here only because taking it calls the procedure.
  SetIdle([&] { seen = f.highlighted(); }, 18);
  Type("{Right}{Enter}");  // faster than the interval
  f.Run();
  EXPECT_EQ(seen, 2);
}

}  // namespace
}  // namespace rt
