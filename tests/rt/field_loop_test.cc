#include "rt/field_loop.h"

#include <gtest/gtest.h>

#include "rt/alert.h"
#include "rt/field_entry.h"
#include "rt/field_pause.h"
#include "support/headless.h"

namespace rt {
namespace {

using rt_test::HeadlessTest;

// A form's fields: 1 START, 2-4 data, 5 SAVE, 6 DELETE_PROMPT.
class FieldLoopTest : public HeadlessTest {
 protected:
  FieldLoopTest() {
    loop.Add(std::make_unique<MarkerField>());
    for (int i = 0; i < 3; ++i) {
      loop.Add(std::make_unique<EntryField>(i + 1, 1, Picture::String(4), BindText(&vars[i])));
    }
    loop.Add(std::make_unique<MarkerField>());
    loop.Add(std::make_unique<PauseField>(10, 1, ""));
  }

  // Waits until a field of no width is reached, the keys run out or `waits`
  // waits were made;
  // the fields waited in, then the one reached, e.g. "2f 3b 2f 5r".
  std::string Drive(int waits) {
    std::string trace;
    for (int i = 0; i < waits; ++i) {
      const int n = loop.selected();
      if (loop.field(n).TakesInput() && term.keys_left() == 0) break;
      const Outcome o = loop.Wait();
      const char* kinds = "fbar";
      trace += std::to_string(o.field) + kinds[o.kind] + (o.backward ? "<" : "") + " ";
      if (o.kind == Outcome::kReached) break;
    }
    return trace;
  }

  std::string vars[3] = {"    ", "    ", "    "};
  FieldLoop loop;
};

TEST_F(FieldLoopTest, HistoryRuleForEscAndUp) {
  struct Case {
    const char* name;
    int select;  // the first field selected after START (0: start at START)
    const char* script;
    const char* trace;
  } cases[] = {
      {"forward to save", 2, "{Enter}{Enter}{Enter}", "2f 3f 4f 5r "},
      {"Esc in first data field reaches START", 2, "{Esc}", "2b 1r< "},
      {"Up in first data field stays", 2, "{Up}{Enter}", "2b 2f "},
      {"Up goes back", 2, "{Enter}{Up}{Up}", "2f 3b 2b "},
      {"Esc after typing restores first", 2, "x{Esc}{Esc}", "2b 1r< "},
      {"Esc goes back through history", 2, "{Enter}{Enter}{Esc}{Esc}{Esc}", "2f 3f 4b 3b 2b 1r< "},
      {"reaching START at once", 0, "", "1r "},
  };
  for (const Case& c : cases) {
    loop.Start(1);
    if (c.select) loop.Select(c.select);
    Type(c.script);
    EXPECT_EQ(Drive(8), c.trace) << c.name;
  }
}

TEST_F(FieldLoopTest, UpSkipsFieldsNotVisited) {
  loop.Start(1);
  loop.Select(2);
  Type("{Enter}");
  loop.Wait();
  loop.Select(4);  // the procedure jumps over field 3
  Type("{Up}");
  EXPECT_EQ(loop.Wait().kind, Outcome::kBackward);
  EXPECT_EQ(loop.selected(), 2);
  EXPECT_EQ(loop.field_last_worked(), 4);
}

// The save marker was reached and the write failed: the user is sent back to
// the first data field, from which Esc must leave and not reach the marker.
TEST_F(FieldLoopTest, SendBackForgetsTheVisitsAfterTheField) {
  struct Case {
    const char* name;
    int back_to;
    const char* script;
    const char* trace;
  } cases[] = {
      {"Esc from the first field", 2, "{Esc}", "2b 1r< "},
      {"Up from the first field stays", 2, "{Up}{Esc}", "2b 2b 1r< "},
      {"Esc from a later field", 3, "{Esc}{Esc}", "3b 2b 1r< "},
      {"a field not visited is selected", 6, "{Up}{Esc}", "6b 4b "},
  };
  for (const Case& c : cases) {
    loop.Start(1);
    loop.Select(2);
    Type("{Enter}{Enter}{Enter}");
    ASSERT_EQ(Drive(4), "2f 3f 4f 5r ") << c.name;
    loop.SendBack(c.back_to);
    Type(c.script);
    EXPECT_EQ(Drive(3), c.trace) << c.name;
  }
}

TEST_F(FieldLoopTest, DeletePromptEnteredFromStartAsksAgainOnUp) {
  loop.Start(1);
  loop.Select(6);
  Type("{Up}x{Enter}");
  EXPECT_EQ(Drive(2), "6b 6f ");
  EXPECT_EQ(beeps.size(), 1u) << "x beeps";
  loop.Select(6);
  Type("{Esc}");
  EXPECT_EQ(Drive(2), "6b 1r< ");
}

TEST_F(FieldLoopTest, DisplayAndUpdateAll) {
  vars[0] = "ab  ";
  vars[2] = "cd  ";
  loop.DisplayAll();
  EXPECT_EQ(Row(1).substr(0, 4), "ab  ");
  EXPECT_EQ(Row(3).substr(0, 4), "cd  ");
  Alert(F(1));
  loop.Start(1);
  loop.Select(3);
  Type("zz{F1}");
  EXPECT_EQ(loop.Wait().kind, Outcome::kAlerted);
  EXPECT_EQ(loop.selected(), 3) << "an alerted key keeps the field";
  loop.UpdateAll();
  EXPECT_EQ(vars[1], "zz  ");
  EXPECT_EQ(vars[0], "ab  ");
}

}  // namespace
}  // namespace rt
