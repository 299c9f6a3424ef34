/*
 * Runs a menu of four entries in its own window until Esc or Ctrl+Esc. One table, kEntries,
 * supplies the boxes, the menu's texts and the procedures to call, which keeps the three in step.
 * The procedures are reached through Links(), and each comes back to the loop, which sets its
 * alert keys again before it waits.
 */
#include "report/cor_mu.h"

#include <string>
#include <vector>

#include "data/layouts.h"
#include "pattern/control_record.h"
#include "pattern/globals.h"
#include "report/links.h"
#include "rt/alert.h"
#include "rt/display.h"
#include "rt/field_choice.h"
#include "rt/screen.h"

namespace velm::rpt {
namespace {

constexpr uint8_t kMenuAttr = rt::Attr(rt::kBlack, rt::kLightGrey);
constexpr uint8_t kHighlightAttr = 0xF1;  // blinking blue on light grey

struct LetterEntry {
  int row, col;
  const char* text;
  Procedure ReportLinks::*runs;
};
const LetterEntry kEntries[] = {
    {4, 8, "    Select Contact     ", &ReportLinks::COR_RPT1S},
    {4, 39, "     Print to All     ", &ReportLinks::COR_RPT2},
    {8, 8, "   Edit Report Titles  ", &ReportLinks::RPT_TTL},
    {8, 39, "  Edit Correspondence  ", &ReportLinks::COR_TBL},
};

// Each entry in a box of its own.
void DrawBoxes() {
  for (const LetterEntry& e : kEntries) {
    const int width = static_cast<int>(std::string_view(e.text).size());
    // The frame lies one cell outside the text: the first entry, 23 characters at row 4, column 8,
    // is framed by rows 3 to 5 and columns 7 to 31.
    rt::DrawFrame(e.row - 1, e.col - 1, e.row + 1, e.col + width, rt::Frame::kSingle, kMenuAttr);
  }
}

void TakeTitles() {
  if (!ReadControlRecord(1)) return;
  // Copied out because the control buffer is reused: COR_RPT2 reads the letter's record into it
  // and still heads its pages with RPT_TITLE.
  RPT_TITLE = data::VELM_CTL.GetString(data::ctl::RPT_TTL);
  RPT_FOOTER = data::VELM_CTL.GetString(data::ctl::RPT_FTR);
}

}  // namespace

void COR_MU() {
  rt::Window window({.rows = 11, .cols = 68, .attr = kMenuAttr,
                     .frame = rt::Frame::kDoubleRightBottom});
  rt::ShowCursor(false);
  TakeTitles();
  DrawBoxes();
  std::string choice;  // the text of the entry last run; none: the first
  std::vector<rt::ChoiceEntry> entries;
  for (const LetterEntry& e : kEntries) entries.push_back({e.row, e.col, e.text});
  rt::MenuField menu(std::move(entries), rt::BindText(&choice),
                     rt::ChoiceColours{kMenuAttr, kHighlightAttr});
  for (;;) {
    rt::AlertClear();
    for (rt::Key key : {rt::kCtrlEsc, rt::kCtrlEnter, rt::F(7), rt::F(1)}) rt::Alert(key);
    const rt::Ending end = menu.Run();
    if (end.key == rt::kEsc || end.key == rt::kCtrlEsc) return;
    if (end.key == rt::F(7) || end.key == rt::F(1)) {
      // Lasts until the continue, so it covers the device choice and the help only; an ACTION set
      // by an entry run below is not put back here.
      ActionGuard keep_action;
      (end.key == rt::F(7) ? Links().DEVICE : Links().HLP_COR)();
      continue;
    }
    // Stores the highlighted text in choice, which brings the menu back on that entry.
    // highlighted() counts from 1 and the table from 0: entry 2 runs kEntries[1], COR_RPT2.
    menu.Update();
    (Links().*kEntries[menu.highlighted() - 1].runs)();
  }
}

}  // namespace velm::rpt
