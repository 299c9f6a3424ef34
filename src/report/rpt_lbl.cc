/*
 * Prints contacts as address labels, three to a row. A run first asks whether names are wanted,
 * then LabelRun reads contacts that pass the filter into the label variables and LabelRow turns
 * those into printer text. The variables are shared by all rows, so each row must fill or blank
 * all three labels before it prints. An Esc at the question is not returned to the caller but
 * found again through the last key read.
 */
#include "report/rpt_lbl.h"

#include <algorithm>
#include <memory>
#include <string>

#include "data/layouts.h"
#include "pattern/globals.h"
#include "pattern/report_run.h"
#include "report/contact_scan.h"
#include "rt/alert.h"
#include "rt/beep.h"
#include "rt/clock.h"
#include "rt/display.h"
#include "rt/field_entry.h"
#include "rt/field_loop.h"
#include "rt/keyboard.h"
#include "shared/click.h"

namespace velm::rpt {
namespace {

using rt::Attr;

// Stand-ins for the busy counts to 500 (before each row) and to 1000 (in
// the notice).
constexpr int64_t kRowPauseMs = 50;
constexpr int64_t kNoticePauseMs = 100;

constexpr int kRowWidth = 95;

std::string LABEL1_NAME, LABEL2_NAME, LABEL3_NAME;

// One label of a row: its name line, its three lines and where they print.
struct Label {
  std::string *name, *line1, *line2, *line3;
  int col, name_width;
};
// Columns count from 1: lines of 28 fill 6 to 33, 37 to 64 and 68 to 95, with three blank columns
// between labels. The third name is cut at 26 and ends in column 93.
const Label kLabels[] = {
    {&LABEL1_NAME, &LABEL1_LINE1, &LABEL1_LINE2, &LABEL1_LINE3, 6, 28},
    {&LABEL2_NAME, &LABEL2_LINE1, &LABEL2_LINE2, &LABEL2_LINE3, 37, 28},
    {&LABEL3_NAME, &LABEL3_LINE1, &LABEL3_LINE2, &LABEL3_LINE3, 68, 26},
};
constexpr int kLineWidth = 28;

enum class LabelFilter { kAllButHeld, kTagged };

// A blank tag passes for kAllButHeld but not for kTagged; "H" and "0" fail for both.
bool Passes(LabelFilter filter, const std::string& tag) {
  if (tag == "H" || tag == "0") return false;
  return filter == LabelFilter::kAllButHeld || !tag.empty();
}

// The city's first 14 characters after its leading blanks, then state and
// postal code as stored.
std::string CityLine(const rt::KeyedFile& f) {
  using namespace data::con;
  std::string city = f.GetString(CITY);
  city.erase(0, city.find_first_not_of(' '));
  // The cut can end on a blank, which the next line drops: "San Francisco Bay" becomes "San
  // Francisco". A city of blanks ends up empty, and the line then starts with the comma. At most
  // 14 + 2 + 2 + 2 + 5 = 25 characters, so it fits a label.
  city.resize(std::min<size_t>(city.size(), 14));
  city.erase(city.find_last_not_of(' ') + 1);
  return city + ", " + rt::Fit(f.GetString(STATE), 2) + "  " + rt::Fit(f.GetString(ZIP), 5);
}

void Fill(const Label& label, const rt::KeyedFile& f) {
  using namespace data::con;
  // Anything but a leading "N" prints the names, an empty answer included.
  const bool names_off = PRT_NAME_YN.starts_with('N');
  *label.name = names_off ? "" : f.GetString(CONTACT).substr(0, static_cast<size_t>(label.name_width));
  *label.line1 = f.GetString(BUSINESS).substr(0, kLineWidth);
  *label.line2 = f.GetString(STREET).substr(0, kLineWidth);
  *label.line3 = CityLine(f);
}

void Blank(const Label& label) {
  for (std::string* s : {label.name, label.line1, label.line2, label.line3}) s->clear();
}

// A row of three labels: four lines of 95 characters, six printer lines.
rt::Section LabelRow() {
  rt::SectionBuilder b;
  for (const Label& l : kLabels) b.At(l.col, *l.name, l.name_width);
  // Carries the name line out to column 95, since the third name stops short of it.
  b.At(kRowWidth, "", 1).End("\n\r");
  for (std::string* Label::*line : {&Label::line1, &Label::line2, &Label::line3}) {
    for (const Label& l : kLabels) b.At(l.col, *(l.*line), kLineWidth);
    // The name and the first two lines feed one line each and the last feeds three, 1 + 1 + 1 + 3
    // = 6 in all. Labels stay aligned on the paper only while this sum holds.
    b.End(line == &Label::line3 ? "\r\n\n\n\r" : "\n\r");
  }
  return b.Build();
}

// First and Next gather a row of contacts into the label variables, and Record prints it; a false
// from either means there is no row to print.
class LabelRun : public ContactScan {
 public:
  explicit LabelRun(LabelFilter filter) : filter_(filter) {}
  bool First(rt::ReportFrame& frame) override {
    using namespace data::con;
    static constexpr const rt::FieldDef* kPrinted[] = {&TAG, &CONTACT, &BUSINESS, &STREET, &CITY, &STATE, &ZIP};
    SetToStart(kPrinted);
    return BuildRow(frame);
  }
  bool Next(rt::ReportFrame& frame) override { return BuildRow(frame); }
  void Record(rt::ReportFrame& frame) override { frame.Detail(LabelRow()); }
  rt::Section Closing() override { return rt::SectionBuilder().At(1, "", 8).End("\r\n\r").Build(); }

 private:
  // False when there is no row: the file ended, or Esc ended the run.
  bool BuildRow(rt::ReportFrame& frame) {
    // Tested before reading, so a short last row still prints and the run ends on the following
    // call.
    if (data::CONTACT.Eof() || frame.EscStops()) return false;
    for (size_t i = 0; i < std::size(kLabels); ++i) {
      if (ReadPassing(frame)) {
        Fill(kLabels[i], data::CONTACT);
        continue;
      }
      // No contact for the first label means no row, and a run stopped partway drops the labels
      // already filled. Otherwise the file has ended and the rest are blanked, or they would
      // repeat the row before: seven contacts give rows of 3, 3 and 1.
      if (i == 0 || frame.over()) return false;
      for (size_t j = i; j < std::size(kLabels); ++j) Blank(kLabels[j]);
      break;
    }
    CLICK();
    rt::SystemClock().SleepMs(kRowPauseMs);
    return true;
  }
  bool ReadPassing(rt::ReportFrame& frame) const {
    while (ReadNext(frame)) {
      if (Passes(filter_, data::CONTACT.GetString(data::con::TAG))) return true;
    }
    return false;
  }

  LabelFilter filter_;
};

rt::Section LoneCr() { return {"\r", 0}; }

void RunLabels(LabelFilter filter) {
  rt::ReportSpec spec;
  spec.body = {.page_length = 0, .header = LoneCr, .footer = LoneCr};
  spec.esc = rt::EscRule::kAbandon;
  spec.ctrl_esc_too = true;
  spec.esc_beep = [] { rt::Beep(400, 20); };
  LabelRun run(filter);
  RunReport(std::move(spec), run);
}

// Relies on PRT_NAME leaving its ending key as the last one read, so nothing may read a key in
// between.
bool LeftWithEsc() { return rt::LastKey() == rt::kEsc || rt::LastKey() == rt::kCtrlEsc; }

void NoticeBeep() {
  rt::Beep(400, 20);
  rt::SystemClock().SleepMs(kNoticePauseMs);
}

}  // namespace

void RPT_LBL1() {
  // The result of the question is not tested here; the run's own Esc check acts on it before the
  // first row.
  HDN_PROMPT();
  RunLabels(LabelFilter::kAllButHeld);
}

void RPT_LBL_T() {
  PRT_NAME();
  RunLabels(LabelFilter::kTagged);
}

void PRT_NAME() {
  const uint8_t attr = Attr(rt::kBlue, rt::kLightGrey);
  rt::Window window({.rows = 10, .cols = 52, .attr = attr, .frame = rt::Frame::kSingle});
  rt::DrawFrame(2, 3, 9, 50, rt::Frame::kSingle, attr);
  rt::ShowCursor(false);
  rt::Show(4, 7, "PRINT CONTACT NAME ON LABELS [Y/N] :");
  rt::FieldLoop loop;
  loop.Add(std::make_unique<rt::MarkerField>());
  const int answer = loop.Add(std::make_unique<rt::EntryField>(
      4, 44, rt::Picture::String(1), rt::BindText(&PRT_NAME_YN),
      rt::EntryAttributes{.capitals = true, .left_justified = true}));
  loop.Add(std::make_unique<rt::MarkerField>());
  loop.DisplayAll();
  loop.Start(answer);
  rt::Outcome o;
  // Alerts are set again on each pass, before the wait that needs them.
  do {  // Up has no field to go back to: the answer waits again
    rt::AlertClear();
    rt::Alert(rt::kCtrlEnter);
    rt::Alert(rt::kCtrlEsc);
    o = loop.Wait();
  } while (o.kind == rt::Outcome::kBackward && o.key == rt::kUp);
  if (o.kind == rt::Outcome::kBackward || o.key == rt::kCtrlEsc) return;
  // Ctrl+Esc has already returned, so this is Ctrl+Enter, which interrupts the entry before it
  // completes; Update stores what was typed.
  if (o.kind == rt::Outcome::kAlerted) loop.field(answer).Update();
  ACTION = kNoAction;
}

void HDN_PROMPT() {
  // Opened before PRT_NAME's window and outlives it, so the notice is in view again for the beeps.
  rt::Window notice({.rows = 9, .cols = 51, .attr = Attr(rt::kWhite, rt::kCyan)});
  rt::ShowCursor(false);
  rt::Show(5, 7, "RECORDS TAGGED 'H' WILL NOT BE PRINTED!");
  PRT_NAME();
  NoticeBeep();
  if (LeftWithEsc()) return;
  NoticeBeep();
  ACTION = kNoAction;
}

}  // namespace velm::rpt
