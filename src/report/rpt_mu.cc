#include "report/rpt_mu.h"

#include <memory>
#include <string>
#include <vector>

#include "data/layouts.h"
#include "pattern/globals.h"
#include "report/links.h"
#include "report/p_prompt.h"
#include "rt/alert.h"
#include "rt/beep.h"
#include "rt/clock.h"
#include "rt/display.h"
#include "rt/field_choice.h"
#include "rt/idle.h"
#include "rt/keyboard.h"

namespace velm::rpt {
namespace {

using rt::Attr;

constexpr uint8_t kBoxAttr = Attr(rt::kBlack, rt::kLightGrey);
constexpr uint8_t kHighlightAttr = Attr(rt::kWhite | 16, rt::kBlue);  // 0x9F
constexpr uint8_t kTitleAttr = Attr(rt::kWhite, rt::kBlue);
constexpr uint8_t kNoteAttr = Attr(rt::kDarkGrey, rt::kLightGrey);
constexpr uint8_t kKeyAttr = Attr(rt::kYellow, rt::kLightGrey);
constexpr int kIdleTicks = 18;  // one second

// An entry of the menu: where it stands, its text, what it runs through the
// program's links and, for a correspondence entry, its letter. Odd entry
// numbers stand in the left box, even ones in the right box.
struct MenuEntry {
  int row, col;
  const char* text;
  Procedure ReportLinks::*runs;
  int16_t letter;
};
// clang-format off
const MenuEntry kEntries[] = {
    {5, 4, " 1> Change Report Output Device     ", &ReportLinks::DEVICE, 0},
    {5, 44, "  9> Correspondence #1     (d)   ", &ReportLinks::COR_MU, 1},
    {7, 4, " 2> Item Report - All by Item (d)   ", &ReportLinks::ITEM_RPT1, 0},
    {7, 44, "  A> Correspondence #2     (d)   ", &ReportLinks::COR_MU, 2},
    {9, 4, " 3> Item Report - Select      (d)   ", &ReportLinks::ITEM_SLCT, 0},
    {9, 44, "  B> Correspondence #3     (d)   ", &ReportLinks::COR_MU, 3},
    {11, 4, " 4> Item Report - Tag         (d)   ", &ReportLinks::ITEM_TAG, 0},
    {11, 44, "  C> Edit Correspondence         ", &ReportLinks::COR_TBL, 0},
    {13, 4, " 5> Item Report - All On Hand (h)   ", &ReportLinks::ITEM_RPT2, 0},
    {13, 44, "  D> Contact Report - Lbl, Tag(d)", &ReportLinks::CON_TAG, 0},
    {15, 4, " 6> Invoice Report - Select   (d)   ", &ReportLinks::INV_RPT1, 0},
    {15, 44, "  E> Contact Report - Lbl, All(d)", &ReportLinks::RPT_LBL1, 0},
    {17, 4, " 7> Invoice Report - Summary  (h)   ", &ReportLinks::INV_RPT2, 0},
    {17, 44, "  F> Contact Report        (h)   ", &ReportLinks::CON_RPT, 0},
    {19, 4, " 8> Notes Report              (h)   ", &ReportLinks::NOTE_RPT, 0},
    {19, 44, "  G> Edit Report Titles          ", &ReportLinks::RPT_TTL, 0},
};
// clang-format on

std::string menu_choice;               // the text of the entry last run
rt::MenuField* report_menu = nullptr;  // while RPT_MU runs, for SLCTD

void DrawBox(int r1, int c1, int r2, int c2) {
  rt::PaintArea(r1, c1, r2, c2, kBoxAttr);
  rt::ClearArea(r1, c1, r2, c2);
  rt::DrawFrame(r1, c1, r2, c2, rt::Frame::kSingle, kBoxAttr);
}

// The boxes and fixed texts; the cells between them keep the background.
void DrawScreen() {
  rt::DrawFrame(1, 3, 2, 78, rt::Frame::kSingle, kTitleAttr);
  rt::Show(1, 33, "\xB4", kTitleAttr);
  rt::Show(1, 34, " REPORT  MENU ", kTitleAttr);
  rt::Show(1, 48, "\xC3", kTitleAttr);
  DrawBox(4, 3, 20, 40);
  DrawBox(4, 43, 20, 78);
  DrawBox(22, 3, 25, 78);
  rt::Show(24, 4, "(h) =in-house report  ", kNoteAttr);
  rt::Show(24, 35, "F1", kKeyAttr);
  rt::Show(24, 37, " for Help      (d) =external distribution", kNoteAttr);
}

// The device line; true when the device is the printer, whose reminder then
// follows a second's pause.
bool ShowDeviceLine() {
  const bool printer = RPT_DEVICE.find("PRN") != std::string::npos;
  const char* text = nullptr;
  if (printer) text = "REPORT TO PRINTER ";
  if (RPT_DEVICE.find("VIEW") != std::string::npos) text = " VIEW ON SCREEN   ";
  if (RPT_DEVICE.find("TEMP") != std::string::npos) text = "  SEND TO FILE    ";
  if (text) rt::Show(23, 35, text, kBoxAttr);
  return printer;
}

std::unique_ptr<rt::MenuField> NewMenuField() {
  std::vector<rt::ChoiceEntry> entries;
  for (const MenuEntry& e : kEntries) entries.push_back({e.row, e.col, e.text});
  return std::make_unique<rt::MenuField>(std::move(entries), rt::BindText(&menu_choice),
                                         rt::ChoiceColours{kBoxAttr, kHighlightAttr});
}

// Runs what an alerted key stands for, with ACTION kept around it.
void RunKept(const Procedure& procedure) {
  ActionGuard keep_action;
  procedure();
}

// Runs an entry; an Esc typed ahead while it ran was meant for it.
void RunEntry(const MenuEntry& entry) {
  if (entry.letter != 0) LETTER_NO = entry.letter;
  (Links().*entry.runs)();
  while (rt::PeekKey() == rt::kEsc || rt::PeekKey() == rt::kCtrlEsc) {
    rt::Key dropped;
    rt::ReadKey(&dropped, 0);
  }
}

// The menu's waits: true when the menu is to be left.
bool Pass(rt::MenuField& menu) {
  if (ShowDeviceLine()) {
    rt::Beep(0, 100);
    P_PROMPT();
  }
  rt::SetIdle(SLCTD, kIdleTicks);
  rt::AlertClear();
  for (rt::Key key : {rt::kCtrlEsc, rt::kCtrlEnter, rt::F(7), rt::F(1), rt::Ctrl('X')})
    rt::Alert(key);
  const rt::Ending end = menu.Run();
  if (end.key == rt::kEsc || end.key == rt::kCtrlEsc) return true;
  if (end.key == rt::F(7)) {
    RunKept(Links().DEVICE);
  } else if (end.key == rt::F(1)) {
    RunKept(Links().HLP_RPTMU);
  } else if (end.key == rt::Ctrl('X')) {
    RunKept(Links().DOSCMD);
  } else {
    menu.Update();
    RunEntry(kEntries[menu.highlighted() - 1]);
  }
  return false;
}

}  // namespace

void RPT_MU() {
  rt::Window screen({.opaque = false});
  rt::ShowCursor(false);
  menu_choice.clear();
  // Untested: a record that cannot be read leaves the buffer's last contents.
  data::VELM_CTL.Get(1);
  RPT_TITLE = data::VELM_CTL.GetString(data::ctl::RPT_TTL);
  RPT_FOOTER = data::VELM_CTL.GetString(data::ctl::RPT_FTR);
  if (WORK_DATE <= 999) WORK_DATE = rt::ProgramNow().date;
  DrawScreen();
  // The entries belong to the screen: they show, entry 1 highlighted, while
  // the printer's pause and reminder keep the menu from taking keys.
  std::unique_ptr<rt::MenuField> menu = NewMenuField();
  menu->Display();
  struct Following {  // SLCTD follows this menu while it is open
    explicit Following(rt::MenuField* m) { report_menu = m; }
    ~Following() { report_menu = nullptr; }
  } following(menu.get());
  while (!Pass(*menu)) {
  }
}

void SLCTD() {
  if (!report_menu) return;
  const int16_t letter = kEntries[report_menu->highlighted() - 1].letter;
  if (letter != 0) LETTER_NO = letter;
}

}  // namespace velm::rpt
