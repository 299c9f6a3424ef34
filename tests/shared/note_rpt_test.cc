#include "shared/note_rpt.h"

#include <gtest/gtest.h>

#include "main/notes/note_q.h"
#include "main/notes/notes_fixture.h"
#include "rt/date.h"
#include "rt/keyed_file_fault.h"

namespace velm {
namespace {

TEST(NoteTitle, MatchesAsTypedOrInCapitalsNeverOtherwise) {
  struct Case {
    const char* header;
    const char* title;
    bool matches;
  } cases[] = {
      {"minutes of the abc club", "abc", true},
      {"ABC MEETING", "abc", true},
      {"Abc review", "abc", false},    // the header is not converted
      {"Abc review", "Abc", true},
      {"ABC MEETING", "Abc", true},
      {"abc notes", "Abc", false},
      {"Garden plans", "plans   ", true},  // trailing blanks dropped
      {"Garden plans", "n p", true},
      {"Garden plans", "plans x", false},
      {"Garden plans", "", false},    // a blank title matches nothing
      {"Garden plans", "    ", false},
      {"", "a", false},
      {"\x81" "ber", "\x81", true},      // bytes beyond a-z stay as they are
  };
  for (const Case& c : cases)
    EXPECT_EQ(NoteMatches(c.header, c.title), c.matches) << '"' << c.header << "\" / \"" << c.title << '"';
}

int32_t Date(int y, int m, int d) { return rt::StandardDate(y, m, d); }

class NotesReportTest : public notes_test::NotesTest {
 protected:
  // Five notes, added out of key order; the table shows note 3.
  void AddSample() {
    using notes_test::Para;
    AddNote("Garden plans", Date(2024, 3, 15),
            {"Plant tomatoes and beans along the south fence this spring,",
             Para("then mulch."), "", "", Para("Order seeds early.")});
    AddNote("ABC MEETING", Date(2024, 5, 2), {Para("Agenda: budget")});
    AddNote("abc notes", Date(2023, 11, 30),
            {Para("First paragraph."), "Second paragraph runs over two lines and",
             Para("ends here.")});
    AddNote("Abc review", Date(2024, 1, 9));
    AddNote("garden plans", Date(2023, 2, 1), {"", Para("Memo starts on line 2.")});
    ASSERT_TRUE(data::NOTES.Get(3));
    RPT_DEVICE = "TEMP.TXT";
  }
  void ExpectThirdNoteInForce() {
    EXPECT_EQ(data::NOTES.Pointer(), 3);
    EXPECT_EQ(data::NOTES.GetString(data::rem::HEADER), "abc notes");
    EXPECT_EQ(RPT_DEVICE, "TEMP.TXT");
    EXPECT_EQ(ACTION, kChange);
  }
};

// Header order (case-blind, then oldest first), each note's detail lines,
// its memo up to its last line that is not blank, blank lines within
// printed; the count; the page filled to 55 lines and its footer.
TEST_F(NotesReportTest, AllNotesInHeaderThenDateOrder) {
  AddSample();
  ACTION = kChange;
  NOTE_RPT(NotesProgram::kMain);
  report_fixture::ExpectSameAsFixture(File("TEMP.TXT"), "notes_all.txt");
  ExpectThirdNoteInForce();
}

// The report program's copy differs in its title and the place of "PAGE".
TEST_F(NotesReportTest, ReportProgramTitleAndFooter) {
  AddSample();
  NOTE_RPT(NotesProgram::kReport);
  std::vector<std::string> lines = report_fixture::Lines(File("TEMP.TXT"));
  std::vector<std::string> main_lines = report_fixture::Lines(report_fixture::Fixture("notes_all.txt"));
  ASSERT_EQ(lines.size(), main_lines.size());
  EXPECT_EQ(lines[0], "  NOTES" + std::string(56, ' ') + " 1/01/25\\r");
  const size_t page = lines.size() - 2;
  EXPECT_EQ(lines[page], std::string(37, ' ') + "PAGE   1\\r");
  for (size_t i = 1; i < page; ++i) EXPECT_EQ(lines[i], main_lines[i]) << "line " << i + 1;
}

// Only the notes that match the title, in key order; the closing section
// has no line of spaces.
TEST_F(NotesReportTest, QueriedNotesMatchTheTitle) {
  AddSample();
  ACTION = kChange;
  LABEL1_LINE1 = "abc";
  NOTE_RPTQ();
  report_fixture::ExpectSameAsFixture(File("TEMP.TXT"), "notes_abc.txt");
  ExpectThirdNoteInForce();
}

TEST_F(NotesReportTest, EmptyFilePrintsTitleHeaderCountAndFooter) {
  RPT_DEVICE = "TEMP.TXT";
  NOTE_RPT(NotesProgram::kMain);
  report_fixture::ExpectSameAsFixture(File("TEMP.TXT"), "notes_empty.txt");
  EXPECT_EQ(data::NOTES.Pointer(), 0);
}

// A page holds 55 body lines and a note of one memo line takes 4: the
// fourteenth note's detail ends page 1 and its separator opens page 2.
TEST_F(NotesReportTest, PagesBreakBetweenSections) {
  for (int i = 0; i < 20; ++i) AddNote("Note " + std::to_string(100 + i), Date(2024, 1, 1), {"x"});
  RPT_DEVICE = "TEMP.TXT";
  NOTE_RPT(NotesProgram::kMain);
  std::vector<std::string> lines = report_fixture::Lines(File("TEMP.TXT"));
  // Title, 2 header lines, 13 notes of 4 lines, the 14th note's 2 detail
  // lines (54 lines), a CR and one line feed, the footer.
  ASSERT_GT(lines.size(), 66u);
  EXPECT_EQ(lines[3].substr(0, 10), "  Note 100");
  EXPECT_EQ(lines[55].substr(0, 10), "  Note 113");
  EXPECT_EQ(lines[57], "\\r");
  EXPECT_EQ(lines[58], "\\r");
  EXPECT_EQ(lines[59], std::string(63, ' ') + "PAGE   1\\r");
  EXPECT_EQ(lines[60], "\\f\\r");  // the form feed, then page 2's header
  EXPECT_EQ(lines[62], std::string(8, ' ') + std::string(45, '_') + "\\r");
  EXPECT_EQ(lines[64].substr(0, 10), "  Note 114");
  EXPECT_EQ(lines.back(), "\\f");
  EXPECT_EQ(lines[lines.size() - 2], std::string(63, ' ') + "PAGE   2\\r");
}

// Ctrl+Esc waiting as the report prints abandons it: no count, the device
// name without "+", the note in force read back.
TEST_F(NotesReportTest, CtrlEscAbandons) {
  AddSample();
  ACTION = kChange;
  term.Type(rt::kCtrlEsc);
  NOTE_RPT(NotesProgram::kMain);
  const std::string text = File("TEMP.TXT");
  EXPECT_EQ(text.find("Total Records"), std::string::npos);
  EXPECT_NE(text.find("PAGE   1"), std::string::npos);
  ExpectThirdNoteInForce();
}

// What went wrong before: a note that could not be read counted as the end
// of the file, and the report printed its total over the notes before it.
TEST_F(NotesReportTest, AnUnreadableNoteEndsTheReportWithTheReason) {
  AddSample();
  rt::FakeFileFaults faults;
  rt::InstallFileFaults(&faults);
  faults.FailNext("NOTES.DAT", rt::FileOp::kScan, rt::kErrDataFile);
  // The key comes once the report's error waits, not while it prints.
  ASSERT_TRUE(RunOn("{+100}{Enter}", [] { NOTE_RPT(NotesProgram::kMain); }));
  rt::InstallFileFaults(nullptr);
  EXPECT_EQ(faults.fired, 1);
  EXPECT_NE(term.shown().Text(rt::kFullScreen).find("Reading NOTES"), std::string::npos)
      << term.shown().Text(rt::kFullScreen);
  EXPECT_EQ(File("TEMP.TXT").find("Total Records"), std::string::npos) << File("TEMP.TXT");
}

TEST_F(NotesReportTest, ViewShowsTheViewerAfterTheReport) {
  AddSample();
  setenv("VELM_VIEWER", "less", 1);  // the outside viewer, so the fake runner sees it
  for (auto report : {+[] { NOTE_RPT(NotesProgram::kMain); }, +[] {
                        LABEL1_LINE1 = "abc";
                        NOTE_RPTQ();
                      }}) {
    runner_.runs.clear();
    RPT_DEVICE = "VIEW";
    report();
    EXPECT_EQ(runner_.runs.size(), 1u);
    EXPECT_NE(File("VIEW").find("Total Records"), std::string::npos);
    EXPECT_EQ(RPT_DEVICE, "VIEW");
  }
  unsetenv("VELM_VIEWER");
}

}  // namespace
}  // namespace velm
