/*
 * Visits entry fields with scripted keys and checks the stored value, the edit buffer, the cells
 * shown, the beeps and the ending. Keys change only the edit buffer; completing the field converts
 * the buffer through the picture, stores it in the bound variable and shows it again. Leaving
 * backward stores nothing. An alerted key suspends the visit: the next Run goes on with the same
 * buffer, and Update stores it in between. Insert mode, alerted keys and the idle procedure belong
 * to the program, not to one field.
 */
#include "rt/field_entry.h"

#include <gtest/gtest.h>

#include "rt/alert.h"
#include "rt/date.h"
#include "rt/display.h"
#include "rt/idle.h"
#include "rt/tools.h"
#include "support/headless.h"

namespace rt {
namespace {

using rt_test::HeadlessTest;
using Mode = EntryAttributes::Mode;

Picture Pic(std::string_view text) {
  Picture p;
  std::string err;
  // EXPECT is needed here, as ASSERT cannot be used in a function that returns a value. A bad
  // picture is reported, but the test goes on with whatever p holds.
  EXPECT_TRUE(ParsePicture(text, &p, &err)) << err;
  return p;
}

class EntryFieldTest : public HeadlessTest {};

TEST_F(EntryFieldTest, EditingKeysAndAttributesOnText) {
  struct Case {
    const char* name;
    const char* initial;
    EntryAttributes attrs;
    bool insert;  // the global state before the visit
    const char* script;
    const char* stored;
    int beeps;
  } cases[] = {
      {"typed", "", {}, true, "abc{Enter}", "abc   ", 0},
      {"insert", "hello", {}, true, "{Home}J{Enter}", "Jhello", 0},
      {"overwrite", "hello", {}, false, "{Home}J{Enter}", "Jello ", 0},
      {"forced overwrite", "hello", {.mode = Mode::kOverwrite}, true, "J{Enter}", "Jello ", 0},
      {"forced insert", "hello", {.mode = Mode::kInsert}, false, "J{Enter}", "Jhello", 0},
      {"Ins switches", "hello", {}, true, "{Ins}J{Enter}", "Jello ", 0},
      {"full in insert", "abcdef", {}, true, "x{Enter}", "abcdef", 1},
      {"past the end", "", {}, false, "abcdefgh{Enter}", "abcdef", 2},
      {"capitals", "", {.capitals = true}, true, "abZ1{Enter}", "ABZ1  ", 0},
      {"capitals keep old", "xy", {.capitals = true}, true, "{End}z{Enter}", "xyZ   ", 0},
      {"Del", "hello", {}, true, "{Del}{Enter}", "ello  ", 0},
      {"Backspace", "hello", {}, true, "{End}{Bksp}{Bksp}{Enter}", "hel   ", 0},
      {"Backspace at start", "hello", {}, true, "{Bksp}{Enter}", "hello ", 0},
      {"Ctrl+End", "hello", {}, true, "{Right}{Right}{CtrlEnd}{Enter}", "he    ", 0},
      {"Ctrl+Home", "hello", {}, true, "{Right}{Right}{CtrlHome}X{Enter}", "Xllo  ", 0},
      {"Left Right", "hello", {}, false, "{End}{Left}{Left}X{Right}Y{Enter}", "helXoY", 0},
      {"left-justified", "", {.left_justified = true}, true, "  ab{Enter}", "ab    ", 0},
      {"not justified", "", {}, true, "  ab{Enter}", "  ab  ", 0},
      {"required refuses blank", "", {.required = true}, true, "{Enter}  {Enter}q{Enter}",
       "  q   ", 2},
      {"Down completes", "", {}, true, "ok{Down}", "ok    ", 0},
  };
  // A visit starts with the cursor on the first character, which is why J lands in front without
  // {Home}. In a six-place field, abcdefgh beeps for g and again for h. In insert mode a full
  // field refuses x rather than push f out. A required field beeps both for nothing and for two
  // typed blanks; the cursor stays after those blanks, so q ends up third.
  for (const Case& c : cases) {
    SetInsertMode(c.insert);
    std::string var = c.initial;
    // Text is compared at the picture's full width, so the starting value is padded to six places
    // too.
    var.resize(6, ' ');
    const size_t beeps_before = beeps.size();
    EntryField f(2, 5, Picture::String(6), BindText(&var), c.attrs);
    Type(c.script);
    const Ending end = f.Run();
    EXPECT_EQ(end.kind, Ending::kForward) << c.name;
    EXPECT_EQ(var, c.stored) << c.name;
    EXPECT_EQ(static_cast<int>(beeps.size() - beeps_before), c.beeps) << c.name;
    // The field starts at column 5, which is index 4 of the row's text.
    EXPECT_EQ(Row(2).substr(4, 6), c.stored) << c.name << ": shown after completion";
    // A field that completed too early would leave keys behind, and the next case would read them.
    EXPECT_EQ(term.keys_left(), 0u) << c.name;
    const bool toggled = std::string_view(c.script).find("{Ins}") != std::string_view::npos;
    // The inequality acts as an exclusive or: an Ins typed by the user outlasts the visit and
    // flips the mode, while a mode forced by the field's attributes does not.
    EXPECT_EQ(InsertMode(), c.insert != toggled) << c.name << ": a forced mode is put back";
  }
}

// A field with colours of its own while edited shows in them only while it
// waits, and in its own colours again once it is left.
TEST_F(EntryFieldTest, EditColoursOnlyWhileEdited) {
  std::string text = "abc   ";
  const uint8_t normal = Attr(kBlue, kLightGrey), editing = Attr(kRed, kLightGrey);
  EntryField f(3, 5, Picture::String(6), BindText(&text), {.edit_attr = editing}, normal);
  f.Display();
  EXPECT_EQ(Screen().at(3, 5).attr, normal);
  // The idle procedure is the way to look at the screen while Run is still waiting. It stays 0 if
  // the procedure never runs, and the check below then fails.
  uint8_t while_waiting = 0;
  SetIdle([&] { while_waiting = Screen().at(3, 5).attr; }, 18);
  // The pause is long enough for the idle procedure to run before x arrives.
  Type("{+1100}x{Enter}");
  f.Run();
  EXPECT_EQ(while_waiting, editing);
  EXPECT_EQ(Screen().at(3, 5).attr, normal);
  EXPECT_EQ(text, "xabc  ");
}

TEST_F(EntryFieldTest, PicturesStoreTheirValues) {
  struct Case {
    const char* picture;
    const char* script;
    int64_t number;
    const char* text;
    int beeps;
  } cases[] = {
      {"###,###.##", "1234.5{Enter}", 123450, "", 0},
      {"###,###.##", "12a{Enter}", 1200, "", 1},  // a letter is refused
      {"####", "-12{Enter}", -12, "", 0},
      {"####", "{Enter}", 0, "", 0},
      {"##/##/##", "010525{Enter}", StandardDate(2025, 1, 5), "", 0},
      {"##/##/##", "02/30/25{Enter}", 0, "", 0},  // no such day
      {"##:##", "0930{Enter}", StandardTime(9, 30), "", 0},
      {"# (###) ###-####", "15551234567{Enter}", 0, "1 (555) 123-4567", 0},
      {"# (###) ###-####", "{Enter}", 0, "                ", 0},
      {"# (###) ###-####", "1x{Enter}", 0, "1 (   )    -    ", 1},
  };
  // Numbers are stored as whole units of the last decimal place: 1234.5 under two places becomes
  // 123450, and 12 becomes 1200. Dates and times use the same number, and an impossible date
  // stores 0. A telephone pattern stores text, literals included, but an empty one stores 16
  // blanks instead of bare punctuation.
  for (const Case& c : cases) {
    const Picture pic = Pic(c.picture);
    PictureValue stored;
    EntryField f(1, 1, pic,
                 BindCustom([] { return PictureValue{}; },
                            [&](const PictureValue& v) { stored = v; }));
    Type(c.script);
    const size_t beeps_before = beeps.size();
    EXPECT_EQ(f.Run().kind, Ending::kForward) << c.picture << " " << c.script;
    EXPECT_EQ(stored.number, c.number) << c.picture << " " << c.script;
    EXPECT_EQ(stored.text, c.text) << c.picture << " " << c.script;
    EXPECT_EQ(static_cast<int>(beeps.size() - beeps_before), c.beeps) << c.script;
  }
}

TEST_F(EntryFieldTest, NumberEditsFromItsValueLeftAligned) {
  // With two decimal places 1250 means 12.50.
  int64_t amount = 1250;
  EntryField f(1, 1, Pic("#,###.##"), BindDecimal(&amount, 2));
  Alert(F(1));
  // F1 is alerted so that the visit stops with the buffer still open to inspection. The added 0
  // makes 12.500, left-aligned for editing; only the Enter that follows rounds it and shows it
  // right-aligned.
  Type("{End}0{F1}");
  f.Run();
  EXPECT_EQ(f.edit_text(), "12.500  ");
  Type("{Enter}");
  f.Run();
  EXPECT_EQ(amount, 1250) << "12.500 rounds to the picture's places";
  EXPECT_EQ(Row(1).substr(0, 8), "   12.50");
}

TEST_F(EntryFieldTest, PatternCursorSkipsLiterals) {
  std::string tele(16, ' ');
  EntryField f(1, 1, Pic("# (###) ###-####"), BindText(&tele));
  // 1555 fills the first place and the area code. Two backspaces leave 1 (5, and 44 then makes
  // 544.
  Type("1555{Bksp}{Bksp}44{Enter}");
  f.Run();
  EXPECT_EQ(tele, "1 (544)    -    ");
  // End goes just past the last digit typed, not past the trailing literals.
  tele.assign(16, ' ');
  // Four digits are in, so End puts the cursor on the next free place and the remaining seven
  // complete the number.
  Type("1555{Home}{End}1234567{Enter}");
  f.Run();
  EXPECT_EQ(tele, "1 (555) 123-4567");
  tele.assign(16, ' ');
  // With no digit typed yet, End stays at the first place.
  Type("{End}1{Enter}");
  f.Run();
  EXPECT_EQ(tele, "1 (   )    -    ");
}

// Left-justifying moves what was typed into the first "#" places; the
// pattern's own characters stay where they are.
TEST_F(EntryFieldTest, LeftJustifiedPatternKeepsItsPlacesAndLiterals) {
  const struct {
    const char* script;
    const char* stored;
    int beeps;
  } cases[] = {
      {"{Enter}", "                ", 0},
      {"15551234567{Enter}", "1 (555) 123-4567", 0},
      {"{Right}5551234567{Enter}", "  (555) 123-4567", 0},  // no long-distance digit
      {"1{Right}23{Enter}", "1 ( 23)    -    ", 0},
      {"1x{Enter}", "1 (   )    -    ", 1},
  };
  // Places passed over with Right stay blank: 1, Right, 23 gives "( 23)", and a number typed after
  // Right keeps its first place empty. Without this the area code would slide into the
  // long-distance place.
  for (const auto& c : cases) {
    std::string tele(16, ' ');
    EntryField f(1, 1, Pic("# (###) ###-####"), BindText(&tele), {.left_justified = true});
    const size_t beeps_before = beeps.size();
    Type(c.script);
    EXPECT_EQ(f.Run().kind, Ending::kForward) << c.script;
    EXPECT_EQ(tele, c.stored) << c.script;
    EXPECT_EQ(Row(1).substr(0, 16), c.stored) << c.script;
    EXPECT_EQ(static_cast<int>(beeps.size() - beeps_before), c.beeps) << c.script;
  }
}

TEST_F(EntryFieldTest, UpAndEscLeaveOrRestore) {
  struct Case {
    const char* script;
    Ending::Kind kind;
    Key key;
    const char* edit;  // the buffer when the visit ended
  } cases[] = {
      {"{Up}", Ending::kBackward, kUp, "hello "},
      {"XY{Up}", Ending::kBackward, kUp, "hello "},  // drops what was typed
      {"{Esc}", Ending::kBackward, kEsc, "hello "},
      {"XY{Esc}{Esc}", Ending::kBackward, kEsc, "hello "},  // first Esc restores
      {"XY{Esc}Z{Enter}", Ending::kForward, kEnter, "Zhello"},
      {"{Right}{Esc}", Ending::kBackward, kEsc, "hello "},  // a move types nothing
  };
  // Once something has been typed, the first Esc only puts the old value back and the visit goes
  // on; with nothing typed, Esc leaves at once. After a restore the cursor is back at the start,
  // so Z goes in front of hello and pushes out the trailing blank.
  for (const Case& c : cases) {
    std::string var = "hello ";
    EntryField f(3, 1, Picture::String(6), BindText(&var));
    Type(c.script);
    const Ending end = f.Run();
    EXPECT_EQ(end.kind, c.kind) << c.script;
    EXPECT_EQ(end.key, c.key) << c.script;
    EXPECT_EQ(f.edit_text(), c.edit) << c.script;
    EXPECT_EQ(Row(3).substr(0, 6), c.edit) << c.script;
    // The one forward case stores Zhello, so the variable is checked only where the field was left
    // backward.
    if (c.kind == Ending::kBackward) {
      EXPECT_EQ(var, "hello ") << c.script;
    }
  }
}

TEST_F(EntryFieldTest, UpAndEscMayLeaveARequiredFieldEmpty) {
  for (const char* script : {"{Up}", "{Esc}"}) {
    std::string var = "      ";
    // The required rule is applied when a field is completed, so a user can always back out of an
    // empty one.
    EntryField f(1, 1, Picture::String(6), BindText(&var), {.required = true});
    Type(script);
    EXPECT_EQ(f.Run().kind, Ending::kBackward) << script;
    EXPECT_TRUE(f.Empty());
  }
}

TEST_F(EntryFieldTest, AlertedVisitResumesAndUpdateTakesWhatIsShown) {
  Alert(F(1));
  std::string var = "      ";
  EntryField f(1, 1, Picture::String(6), BindText(&var));
  Type("ab{F1}");
  EXPECT_EQ(f.Run().kind, Ending::kAlerted);
  // Until this call the variable is still blank. Afterwards "ab" is also the value Esc goes back
  // to, so the c typed next is dropped and Enter stores "ab" again.
  f.Update();
  EXPECT_EQ(var, "ab    ");
  Type("c{Esc}{Enter}");  // the visit goes on where it was
  EXPECT_EQ(f.Run().kind, Ending::kForward);
  EXPECT_EQ(var, "ab    ") << "Esc restored the value the visit started from";
}

// Ctrl+Enter takes each field as Enter would complete it.
TEST_F(EntryFieldTest, UpdateLeftJustifiesToo) {
  // Alerting the key makes Run return before the field completes, which leaves the storing, and
  // the shift from "  ab" to "ab", to Update.
  Alert(kCtrlEnter);
  std::string var(6, ' ');
  EntryField f(1, 1, Picture::String(6), BindText(&var), {.left_justified = true});
  Type("  ab{CtrlEnter}");
  EXPECT_EQ(f.Run().kind, Ending::kAlerted);
  f.Update();
  EXPECT_EQ(var, "ab    ");
}

TEST_F(EntryFieldTest, MaskedShowsMaskCharacters) {
  Alert(F(1));
  std::string word = "        ";
  EntryField f(1, 10, Picture::String(8), BindText(&word),
               {.capitals = true, .left_justified = true, .masked = true});
  // Stopping at F1 shows the field in mid-visit: one mask character for each letter typed, while
  // unused places stay blank.
  Type("kro{F1}");
  f.Run();
  EXPECT_EQ(Row(1).substr(9, 8), "***     ");
  // The visit resumes after the third letter, so both parts join into one word, stored in
  // capitals.
  Type("vex{Enter}");
  f.Run();
  EXPECT_EQ(word, "KROVEX  ");
  EXPECT_EQ(Row(1).substr(9, 8), "******  ") << "never shown in the clear";
}

TEST_F(EntryFieldTest, NumLockAndInsertStateWhileEditedThenPutBack) {
  term.locks.num = false;
  SetInsertMode(true);
  // Neither state is ever -1, so the checks fail if the idle procedure does not run.
  int num_seen = -1, ins_seen = -1;
  SetIdle([&] { num_seen = GETNUM(); ins_seen = INSTATE(); }, 18);
  std::string var = "      ";
  // Both attributes ask for the opposite of what was set above, so the checks can tell a change
  // during the visit and its undoing afterwards from a state that was simply left alone.
  EntryField f(1, 1, Picture::String(6), BindText(&var),
               {.num_lock = true, .mode = Mode::kOverwrite});
  Type("{+1200}{Enter}");
  f.Run();
  EXPECT_EQ(num_seen, 1);
  EXPECT_EQ(ins_seen, 0);
  EXPECT_EQ(GETNUM(), 0);
  EXPECT_EQ(INSTATE(), 1);
}

}  // namespace
}  // namespace rt
