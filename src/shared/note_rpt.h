// NOTE_RPT: the report of every note in header order, which both programs
// print (the main program from the notes table, the report program from
// its menu), and the body it shares with the main program's report of the
// queried notes. The title rule that picks a query's notes lives here too.
#pragma once

#include <string>
#include <string_view>

namespace velm {

// True when `header` holds, at any position, the title without its trailing
// blanks as typed or with its letters a-z as capitals; the header is taken
// as it is. A blank title matches nothing.
bool NoteMatches(std::string_view header, std::string_view title);

// Where the two programs' notes reports differ.
enum class NotesProgram { kMain, kReport };

// What one notes report prints: the title line's text and column, the query
// title when only matching notes print, the closing line of 8 spaces, and
// the column of the footer's "PAGE".
struct NotesReportLayout {
  std::string_view title_text;
  int title_col = 3;
  bool queried = false;
  std::string query_title;  // 28 characters, at column 21, when queried
  bool closing_spaces = false;
  int page_col = 64;
};

// Prints the notes the layout asks for to RPT_DEVICE through the report
// frame. RPT_DEVICE, ACTION and the NOTES record in force are as they were
// afterwards; a device that fails shows its message.
void PrintNotes(const NotesReportLayout& layout);

// NOTE_RPT of the program given: "NOTES - ALL" and "PAGE" at column 64 in
// the main program, "NOTES" and "PAGE" at column 38 in the report program.
void NOTE_RPT(NotesProgram program);

}  // namespace velm
