/*
 * Prints the NOTES records in BY_HDR order, either all of them or, in a queried report, those
 * whose header matches the query title. NOTE_RPT fills in a layout for one of the two programs and
 * calls PrintNotes, which sets up the page header and footer and runs a NotesReport. There First
 * and Next find a record, Record prints and counts it, and Closing shows the count, while Begin
 * and Restore keep the caller's place in the file.
 */
#include "shared/note_rpt.h"

#include "data/layouts.h"
#include "pattern/globals.h"
#include "pattern/report_run.h"
#include "rt/clock.h"
#include "rt/picture.h"

namespace velm {
namespace {

constexpr int kPageLength = 55;
constexpr int kQueryTitleWidth = 28;
constexpr int kLineWidth = 60;

rt::KeyedFile& N() { return data::NOTES; }

std::string Number(const char* picture, int64_t value) {
  return rt::FormatNumber(picture, value, 0);
}

bool Blank(std::string_view line) { return rt::Clipped(line).empty(); }

// The last memo line worth printing after line 1: the last of lines 2 to 17
// that is not blank (blank lines before it print too); 1 when none is.
int LastMemoLine(const rt::MemoLines& memo) {
  for (int i = memo.lines; i >= 2; --i)
    if (!Blank(memo.Line(i - 1))) return i;
  return 1;
}

class NotesReport : public rt::ReportInstance {
 public:
  explicit NotesReport(const NotesReportLayout& layout) : layout_(layout) {}

  void Begin() override {
    // Taken before anything moves the file, because Restore reads the record back from this
    // position.
    saved_pos_ = N().Pointer();
    N().Clear(rt::ClearMode::kLowest);
    count_ = 0;
    date_ = rt::ProgramNow().date;
  }
  rt::Section Title() override {
    rt::SectionBuilder b;
    b.At(layout_.title_col, layout_.title_text);
    if (layout_.queried) b.At(21, layout_.query_title, kQueryTitleWidth);
    return b.At(64, rt::FormatDate(date_)).End().Build();
  }
  bool First(rt::ReportFrame& frame) override {
    // Only sets the starting point; the first read is left to Next, so the query applies to the
    // first note too.
    N().Set(data::rem::BY_HDR);
    return Next(frame);
  }
  // The next note in key order; in a queried report the next that matches.
  bool Next(rt::ReportFrame& frame) override {
    while (frame.ReadNext(N())) {
      // A queried report with a blank title prints no notes, as NoteMatches refuses a blank title.
      if (!layout_.queried || NoteMatches(N().GetString(data::rem::HEADER), layout_.query_title))
        return true;
    }
    return false;
  }
  void Record(rt::ReportFrame& frame) override {
    const rt::MemoLines memo = N().Memo();
    const bool going = frame.Detail(rt::SectionBuilder()
                                        .At(3, N().GetString(data::rem::HEADER), kLineWidth)
                                        .At(64, rt::FormatDate(static_cast<int32_t>(
                                                    N().GetNumber(data::rem::DATE))))
                                        .End()
                                        .At(3, memo.Line(0), kLineWidth)
                                        .End()
                                        .Build());
    // When the frame says to stop, the note is left at once, without its underline and without
    // being counted.
    if (!going) return;
    for (int i = 2, last = LastMemoLine(memo); i <= last; ++i) {
      if (!frame.Detail(rt::SectionBuilder().At(3, memo.Line(i - 1), kLineWidth).End().Build())) return;
    }
    frame.Print(rt::SectionBuilder().Repeat(9, 45, '_').End().Blank().Build());
    ++count_;
  }
  rt::Section Closing() override {
    rt::SectionBuilder b;
    b.Blank(2).At(3, "Total Records").At(17, Number("####", count_)).End();
    if (layout_.closing_spaces) b.At(1, std::string(8, ' ')).End();
    return b.Build();
  }
  void Restore() override { N().Get(saved_pos_); }

 private:
  // A reference, so the layout must outlive the report; PrintNotes holds to this by running the
  // report before it returns.
  const NotesReportLayout& layout_;
  int64_t saved_pos_ = 0;
  int count_ = 0;
  int32_t date_ = 0;
};

}  // namespace

bool NoteMatches(std::string_view header, std::string_view title) {
  title = rt::Clipped(title);
  if (title.empty()) return false;
  // Tries the title as typed, then in capitals: "tax" finds "tax" and "TAX" but not "Tax", and
  // "TAX" does not find "tax".
  return header.find(title) != std::string_view::npos ||
         header.find(rt::Capitals(title)) != std::string_view::npos;
}

void PrintNotes(const NotesReportLayout& layout) {
  rt::ReportSpec spec;
  spec.body.page_length = kPageLength;
  spec.body.header = [] { return rt::SectionBuilder().Blank(2).Build(); };
  const int page_col = layout.page_col;
  // RPT_PAGE is read each time the footer is built, not when the spec is set up, so the number
  // follows the page being printed.
  spec.body.footer = [page_col] {
    return rt::SectionBuilder()
        .Blank()
        .At(page_col, "PAGE")
        .At(page_col + 5, Number("###", RPT_PAGE))
        .End()
        .Raw("\f")
        .Build(3);
  };
  NotesReport report(layout);
  RunReport(std::move(spec), report);
}

void NOTE_RPT(NotesProgram program) {
  NotesReportLayout layout;
  layout.title_text = program == NotesProgram::kMain ? "NOTES - ALL" : "NOTES";
  layout.closing_spaces = true;
  layout.page_col = program == NotesProgram::kMain ? 64 : 38;
  PrintNotes(layout);
}

}  // namespace velm
