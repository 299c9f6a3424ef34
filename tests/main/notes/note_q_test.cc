#include "main/notes/note_q.h"

#include <gtest/gtest.h>

#include "main/notes/notes.h"
#include "main/notes/notes_fixture.h"
#include "rt/date.h"

namespace velm {
namespace {

using notes_test::Para;

// The query over five notes; its window has no fixed place, so positions
// are taken from where its title shows.
class NoteQueryTest : public notes_test::NotesTest {
 protected:
  NoteQueryTest() { AddSample(); }
  void AddSample() {
    const int32_t d = rt::StandardDate(2024, 1, 1);
    AddNote("Garden plans", d, {Para("Dig the beds.")});
    AddNote("ABC MEETING", d, {Para("Agenda: budget")});
    AddNote("abc notes", d, {Para("First paragraph.")});
    AddNote("Abc review", d);
    AddNote("minutes of the abc club", d, {"Chair: Ann"});
    RPT_DEVICE = "TEMP.TXT";
  }
  void FreshNotes() {
    data::NOTES.Close();
    std::filesystem::remove(folder_ + "/NOTES.DAT");
    ASSERT_TRUE(data::NOTES.Create()) << data::NOTES.error_text();
    AddSample();
  }
  // Runs the query on `keys` until they run out.
  void Query(std::string_view keys, void (*procedure)() = NOTE_Q) {
    EXPECT_FALSE(RunOn(keys, procedure)) << keys;
    origin_row_ = origin_col_ = 0;
    for (int r = 1; r <= 25 && origin_row_ == 0; ++r)
      if (size_t at = ShownRow(r).find("-   NOTES QUERY   -"); at != std::string::npos) {
        origin_row_ = r;
        origin_col_ = static_cast<int>(at) + 1;
      }
    ASSERT_GT(origin_row_, 0) << "no query window";
  }
  // Window-relative cells.
  std::string At(int row, int col, int n) const {
    return Shown(origin_row_ + row - 1, origin_col_ + col - 1, n);
  }
  std::string Count() const { return At(3, 49, 4); }
  // The headers the rows list (first lines of the entries, clipped).
  std::vector<std::string> Listed() const {
    std::vector<std::string> out;
    for (int e = 0; e < 6; ++e) {
      std::string h = At(5 + 3 * e, 6, 30);
      h.erase(h.find_last_not_of(' ') + 1);
      if (!h.empty()) out.push_back(h);
    }
    return out;
  }

  int origin_row_ = 0, origin_col_ = 0;
};

using List = std::vector<std::string>;

TEST_F(NoteQueryTest, TitleFindsTheMatchingNotesAndCountsThem) {
  const struct {
    const char* title;
    const char* count;
    List listed;
  } cases[] = {
      {"abc", "   3", {"ABC MEETING", "abc notes", "minutes of the abc club"}},
      {"Abc", "   2", {"ABC MEETING", "Abc review"}},
      {"  plans", "   1", {"Garden plans"}},  // left-justified
  };
  for (const auto& c : cases) {
    LABEL1_LINE1.clear();
    Query(std::string(c.title) + "{Enter}");
    EXPECT_EQ(Count(), c.count) << c.title;
    EXPECT_EQ(Listed(), c.listed) << c.title;
    // Each entry: "PRIORITY" at column 50, the memo's first line below.
    EXPECT_EQ(At(5, 50, 8), "PRIORITY") << c.title;
  }
  EXPECT_EQ(At(6, 6, 16), "Dig the beds.\xFF  ");
  EXPECT_EQ(LABEL1_LINE1, rt::Fit("plans", 28));
  // No match: the note form opens over the query to add one.
  EXPECT_FALSE(RunOn("zzz{Enter}", NOTE_Q));
  EXPECT_EQ(ACTION, kAdd);
  EXPECT_NE(ShownRow(4).find("Record will be Added"), std::string::npos);
}

// A blank title matches nothing: the add form opens, and cancelling it
// brings back the title field, not the notes table.
TEST_F(NoteQueryTest, BlankTitleOffersAnAddAndCancelGoesBackToTheTitle) {
  Query("{Enter}{CtrlEsc}abc{Enter}");
  EXPECT_EQ(Listed(), (List{"ABC MEETING", "abc notes", "minutes of the abc club"}));
  EXPECT_EQ(Count(), "   3");
  EXPECT_EQ(data::NOTES.Records(), 5);
}

// The count follows what the note form writes from the rows.
TEST_F(NoteQueryTest, CountFollowsAddChangeAndDelete) {
  const struct {
    const char* keys;  // after the title "abc"
    const char* count;
    List listed;
  } cases[] = {
      {"{Ins}{+600}the abc plan{CtrlEnter}{Esc}", "   4",
       {"ABC MEETING", "abc notes", "minutes of the abc club", "the abc plan"}},
      {"{Ins}{+600}Unrelated{CtrlEnter}{Esc}", "   3",
       {"ABC MEETING", "abc notes", "minutes of the abc club"}},
      {"{Down}{Enter}{CtrlEnd}Other{CtrlEnter}{Esc}", "   2",  // no longer matches
       {"ABC MEETING", "minutes of the abc club"}},
      {"{Enter}{CtrlEnd}ABC MEETINGS{CtrlEnter}{Esc}", "   3",  // still matches
       {"ABC MEETINGS", "abc notes", "minutes of the abc club"}},
      {"{Del}{Enter}", "   2", {"abc notes", "minutes of the abc club"}},
      {"{Enter}{CtrlEsc}{+600}m{+600}", "   3",  // cancelled, then the locator
       {"ABC MEETING", "abc notes", "minutes of the abc club"}},
      {"{Ins}{+600}x{CtrlEsc}", "   3", {"ABC MEETING", "abc notes", "minutes of the abc club"}},
  };
  for (const auto& c : cases) {
    FreshNotes();
    LABEL1_LINE1.clear();
    Query(std::string("abc{Enter}") + c.keys);
    EXPECT_EQ(Count(), c.count) << c.keys;
    EXPECT_EQ(Listed(), c.listed) << c.keys;
  }
}

// The headers printed in TEMP.TXT, in order.
List Printed(const std::string& text) {
  List out;
  for (const std::string& line : report_fixture::Lines(text)) {
    if (line.starts_with("  ") && line.size() > 66 && line[2] != ' ' && line[65] == '/') {
      std::string h = line.substr(2, 60);
      out.push_back(h.erase(h.find_last_not_of(' ') + 1));
    }
  }
  return out;
}

// F7 in the rows prints what the query lists; F7 while a new title is
// typed prints the last completed one and takes nothing typed.
TEST_F(NoteQueryTest, F7PrintsTheQueriedNotes) {
  Query("Abc{Enter}{F7}");
  EXPECT_EQ(Printed(File("TEMP.TXT")), (List{"ABC MEETING", "Abc review"}));
  EXPECT_EQ(File("TEMP.TXT").substr(0, 28), "NOTES    QUERIED ON Abc     ");

  Query("{CtrlEnd}plans{F7}");
  EXPECT_EQ(Printed(File("TEMP.TXT")), (List{"ABC MEETING", "Abc review"}));
  EXPECT_EQ(At(3, 18, 5), "Abc  ") << "the field shows the title in force again";
  EXPECT_EQ(Count(), "   0") << "nothing counted yet in this opening";
  EXPECT_EQ(RPT_DEVICE, "TEMP.TXT");
}

// Esc in the rows goes back to the title; Esc there leaves the query, which
// keeps the title for its next opening and counts afresh then.
TEST_F(NoteQueryTest, EscStepsBackAndTheTitleStays) {
  EXPECT_TRUE(RunOn("abc{Enter}{Esc}{Esc}", NOTE_Q));
  EXPECT_EQ(LABEL1_LINE1, rt::Fit("abc", 28));
  EXPECT_TRUE(RunOn("{CtrlEnd}abc{Enter}{CtrlEsc}", NOTE_Q));
  Query("");
  EXPECT_EQ(At(3, 18, 4), "abc ");
  EXPECT_EQ(Count(), "   0");
}

// Ctrl+Q in the notes table opens the query; the table's key-status line
// stays in force.
TEST_F(NoteQueryTest, CtrlQInTheNotesTable) {
  LinkProcedures();
  STATUS_COL = 0;
  term.Type(rt::Ctrl('Q'));
  Query("abc{Enter}", NOTES);
  EXPECT_EQ(Count(), "   3");
  EXPECT_EQ(STATUS_COL, 31);
}

}  // namespace
}  // namespace velm
