#include "main/notes/note_q.h"

#include "data/layouts.h"
#include "main/links.h"
#include "main/notes/notes.h"
#include "pattern/globals.h"
#include "pattern/owed_totals.h"
#include "pattern/table_engine.h"
#include "rt/alert.h"
#include "rt/clock.h"
#include "rt/field_entry.h"
#include "rt/picture.h"
#include "shared/note_rpt.h"

namespace velm {
namespace {

constexpr uint8_t kWindowAttr = rt::Attr(rt::kWhite, rt::kBlue);
constexpr uint8_t kTitleAttr = rt::Attr(rt::kWhite, rt::kRed);
constexpr uint8_t kBarAttr = rt::Attr(rt::kBlack, rt::kLightGrey);
constexpr int kRowWidth = 62;
constexpr int kTitleWidth = 28;

rt::KeyedFile& N() { return data::NOTES; }

// MATCH_COUNT.
int& MatchCount() {
  static int matches = 0;
  return matches;
}

// COUNT_PENDING: what a form run opened from the rows still owes
// MATCH_COUNT. Each note counts one; a note the page paints matches, so a
// written one counts again once it is painted.
OwedTotals& Owed() {
  static OwedTotals owed(
      [](const OwedTotals::Numbers& n) { MatchCount() += static_cast<int>(n[0]); });
  return owed;
}
constexpr OwedTotals::Numbers kOneNote = {1, 0};

bool Matches(rt::KeyedFile& f) { return NoteMatches(f.GetString(data::rem::HEADER), LABEL1_LINE1); }

// Every note in record order, against the title just completed.
void CountMatches() {
  MatchCount() = 0;
  N().Clear(rt::ClearMode::kLowest);
  N().SetRecordOrder();
  while (N().Next())
    if (Matches(N())) ++MatchCount();
}

// Columns from the row area's left edge (window column 5).
void QueryRow(rt::KeyedFile& f, PageEntry* e) {
  std::string first(kRowWidth, ' ');
  first.replace(1, 30, rt::Fit(f.GetString(data::rem::HEADER), 30));
  first.replace(45, 8, "PRIORITY");
  e->lines = {first, " " + rt::Fit(f.Memo().Line(0), 60), ""};
}

void ShowCount() { rt::Show(3, 49, rt::FormatNumber("####", MatchCount(), 0)); }

// Before every wait in the rows: what the page did not paint is owed no more.
void PassDisplays() {
  ShowCount();
  Owed().Settle();
}

void PaintScreen() {
  rt::Show(1, 1, "-   NOTES QUERY   -", kTitleAttr);
  rt::Show(3, 5, "Enter Title");
  rt::Show(3, 17, ":");
  rt::Show(3, 54, "Matches Found");
  rt::Show(23, 6, std::string(62, '\xDF'));
  rt::Show(25, 24, "F7");
  rt::Show(25, 27, "to Print Queried Notes");
}

TableDef Describe() {
  TableDef d;
  d.file = &N();
  d.key = &data::rem::BY_HDR;
  d.in_callers_window = true;
  d.top = 5;
  d.left = 5;
  d.page_rows = 6;
  d.entry_lines = 3;
  d.row_width = kRowWidth;
  d.bar_attr = kBarAttr;
  d.locator = {.width = 60, .row = 4, .col = 6, .put = PutNoteLocator};
  d.idle = IdlePolicy::kKeep;
  d.date_row = 1;
  d.date_col = 59;
  d.keys = {{rt::F(7), NOTE_RPTQ}};
  d.row_from_record = QueryRow;
  d.prepare = CountMatches;
  d.accept = Matches;
  d.pass_displays = PassDisplays;
  d.on_focus_painted = [](const PageEntry&) { Owed().Painted(kOneNote); };
  d.before_form = [](int action) { Owed().BeforeForm(action, kOneNote); };
  d.after_form = [](int action, bool written) { Owed().AfterForm(action, written); };
  d.form = Linked(&MainLinks::NOTE_UPD);
  return d;
}

enum class TitleEnd { kCompleted, kLeave };

// The title field's waits until a title is completed or the query is left.
// F7 there prints the last title completed; what was typed is not taken.
TitleEnd WaitInTitle(rt::EntryField& title) {
  for (;;) {
    ShowCount();
    rt::Show(1, 59, rt::FormatDate(rt::ProgramNow().date));
    rt::AlertClear();
    for (rt::Key k : {rt::kCtrlEsc, rt::kCtrlEnter, rt::kUp, rt::kDown, rt::F(7)}) rt::Alert(k);
    title.Display();
    const rt::Ending e = title.Run();
    if (e.kind == rt::Ending::kForward) return TitleEnd::kCompleted;
    if (e.kind == rt::Ending::kBackward && e.key == rt::kEsc) return TitleEnd::kLeave;
    if (e.kind != rt::Ending::kAlerted) continue;  // Up: nowhere to go
    if (e.key == rt::kCtrlEsc) return TitleEnd::kLeave;
    if (e.key == rt::F(7)) {
      NOTE_RPTQ();
    } else if (e.key == rt::kCtrlEnter || e.key == rt::kDown) {
      title.Update();
      return TitleEnd::kCompleted;
    }
  }
}

}  // namespace

void NOTE_Q() {
  static const TableDef def = Describe();
  static TableState state;
  rt::Window window({.rows = 25, .cols = 70, .attr = kWindowAttr});
  rt::ShowCursor(false);
  PaintScreen();
  MatchCount() = 0;
  Owed().Settle();
  rt::EntryField title(3, 18, rt::Picture::String(kTitleWidth), rt::BindText(&LABEL1_LINE1),
                       {.left_justified = true});
  // Esc in the rows, or rows that stay empty, bring the title field back.
  while (WaitInTitle(title) == TitleEnd::kCompleted) {
    RunTable(def, &state);
    Owed().Settle();
    if (state.left_by == rt::kCtrlEsc) return;
  }
}

int NoteMatchCount() { return MatchCount(); }

void NOTE_RPTQ() {
  NotesReportLayout layout;
  layout.title_text = "NOTES    QUERIED ON";
  layout.title_col = 1;
  layout.queried = true;
  layout.query_title = LABEL1_LINE1;
  PrintNotes(layout);
}

}  // namespace velm
