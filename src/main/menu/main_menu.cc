/*
 * Shows the main menu and runs the chosen entry until the user leaves. MAIN_MENU paints the
 * backdrop; MAIN opens the window, finds the control record in force and then loops: redraw the
 * heading, set up idle and keys again, wait for a choice, run it. Most entries and both side keys
 * go through Links(), so LinkProcedures must have run first. CTL_REC_NO and TITLE_TEXT, set here,
 * are also read by the help pages.
 */
#include "main/menu/main_menu.h"

#include <vector>

#include "data/layouts.h"
#include "main/links.h"
#include "main/menu/control_in_force.h"
#include "main/menu/mu_switch.h"
#include "main/menu/velmexit.h"
#include "pattern/control_record.h"
#include "pattern/g_runproc.h"
#include "pattern/globals.h"
#include "rt/alert.h"
#include "rt/clock.h"
#include "rt/display.h"
#include "rt/field_choice.h"
#include "rt/idle.h"
#include "rt/picture.h"
#include "rt/program_exit.h"

namespace velm {
namespace {

using rt::Attr;

constexpr uint8_t kMenuAttr = Attr(rt::kWhite, rt::kCyan);
constexpr uint8_t kTitleAttr = Attr(rt::kBlue, rt::kCyan);
constexpr uint8_t kKeyAttr = Attr(rt::kYellow, rt::kCyan);
const rt::Picture& kTimePicture = rt::FixedPicture("##:##XM");

void RunReport() { G_RUNPROC("VELM_RPT.BAT"); }

// What each entry runs: a procedure of the menu's own, or one of another
// entry's folder through the program's links.
struct MenuEntry {
  int row, col;
  const char* text;
  void (*own)();
  Procedure MainLinks::*linked;
  // One of own and linked must be set; own is tried first. The link is looked up when the entry is
  // chosen, so the table can exist before the links are filled.
  void Run() const { own ? own() : (Links().*linked)(); }
};
// clang-format off
const MenuEntry kEntries[] = {
    {8, 9, "    Inventory   ", nullptr, &MainLinks::ITEM_TBL},
    {8, 38, "     Report     ", RunReport, nullptr},
    {11, 9, "    Invoice     ", nullptr, &MainLinks::INVOICE},
    {11, 38, "     Utility    ", nullptr, &MainLinks::UTIL_MU},
    {14, 9, "    Contacts    ", nullptr, &MainLinks::CONTACTS},
    {14, 38, "      Note      ", nullptr, &MainLinks::NOTES},
    {17, 9, "  Other Prog  ", MU_SWITCH, nullptr},
    {17, 38, "      Exit      ", VELMEXIT, nullptr},
};
// clang-format on

std::string menu_choice;  // the text of the entry last chosen

void DrawFixedItems() {
  // The frames from row 7 to 9 hold the entries on row 8, and so on down in steps of three, so
  // these rows and those in kEntries move together.
  for (int r : {7, 10, 13, 16}) {
    rt::DrawFrame(r, 8, r + 2, 25, rt::Frame::kSingle, kMenuAttr);
    rt::DrawFrame(r, 37, r + 2, 54, rt::Frame::kSingle, kMenuAttr);
  }
  rt::Show(4, 8, std::string(47, '\xC4'), kMenuAttr);
  rt::Show(22, 7, "\x12\x1D Enter", kKeyAttr);
  rt::Show(22, 15, " to select", kMenuAttr);
  rt::Show(22, 43, "F1 ", kKeyAttr);
  rt::Show(22, 46, "for HELP", kMenuAttr);
  rt::Show(25, 3, "\xFE", kMenuAttr);
  rt::Show(25, 59, "\xFE", kMenuAttr);
}

// The top lines, drawn afresh with each return to the menu.
void DrawHeading() {
  TITLE_TEXT = ReadControlInForce() ? ControlTitle() : "";
  rt::LocalTime now = rt::ProgramNow();
  rt::Show(2, 6, rt::FormatDate(now.date), kMenuAttr);
  rt::Show(2, 16, rt::Center(TITLE_TEXT, 30), kTitleAttr);
  rt::Show(2, 51, rt::FormatTime(kTimePicture, now.time), kMenuAttr);
  rt::Show(3, 27, rt::FormatText(rt::Picture::String(10), "MAIN MENU"), kTitleAttr);
}

std::unique_ptr<rt::MenuField> NewMenuField() {
  std::vector<rt::ChoiceEntry> entries;
  for (const MenuEntry& e : kEntries) entries.push_back({e.row, e.col, e.text});
  return std::make_unique<rt::MenuField>(std::move(entries), rt::BindText(&menu_choice),
                                         rt::ChoiceColours{kMenuAttr, Attr(rt::kWhite, rt::kBlue)});
}

// Runs what F1 or Ctrl+P stands for, with ACTION kept around it.
void RunKept(const Procedure& procedure) {
  ActionGuard keep_action;
  procedure();
}

}  // namespace

void MAIN_MENU() {
  rt::Window background({.attr = Attr(rt::kDarkGrey, rt::kLightGrey)});
  rt::Screen().Fill(rt::kFullScreen, 0xB1, Attr(rt::kDarkGrey, rt::kLightGrey));
  rt::ShowCursor(false);
  MAIN();
}

void MAIN() {
  rt::Window window({.rows = 25,
                     .cols = 61,
                     .row = 1,
                     .col = 11,
                     .attr = kMenuAttr,
                     .frame = rt::Frame::kSingle});
  rt::ShowCursor(false);
  menu_choice.clear();
  rt::SetIdleOff();
  // A missing record is said here, once; the title then stays blank.
  const bool read_3 = ReadControlRecord(3);
  // Record 3 names the record in force in its CTL_NO field: with 5 there, CTL_REC_NO becomes 5 and
  // record 5 is read next. Without record 3 it is 0.
  CTL_REC_NO = read_3 ? static_cast<int16_t>(data::VELM_CTL.GetNumber(data::ctl::CTL_NO)) : 0;
  if (read_3) ReadControlRecord(CTL_REC_NO);
  rt::SetExitProcedure(VELMEXIT);
  DrawFixedItems();
  std::unique_ptr<rt::MenuField> menu = NewMenuField();
  for (;;) {
    DrawHeading();
    rt::SetIdleOff();
    // Closed on each pass, so that these three do not stay open while the menu waits, whatever an
    // entry did with them.
    for (rt::KeyedFile* file : {&data::INVOICE, &data::CONTACT, &data::NOTES}) file->Close();
    // A procedure run from the menu may have set keys of its own, so the list is built again
    // before each wait.
    rt::AlertClear();
    for (rt::Key key : {rt::F(1), rt::Ctrl('P'), rt::kCtrlEsc}) rt::Alert(key);
    menu->Display();
    rt::Ending end = menu->Run();
    if (end.key == rt::kEsc || end.key == rt::kCtrlEsc) return;
    if (end.key == rt::F(1)) {
      RunKept(Links().HLP_MAIN);
    } else if (end.key == rt::Ctrl('P')) {
      RunKept(Links().DEVICE);
    } else if (end.kind == rt::Ending::kForward) {
      menu->Update();
      // highlighted() counts from 1 and the field was filled in the order of kEntries, so 1 is the
      // Inventory entry at index 0. Reordering the table keeps this true; filling the field in
      // another order would not.
      kEntries[menu->highlighted() - 1].Run();
    }
  }
}

}  // namespace velm
