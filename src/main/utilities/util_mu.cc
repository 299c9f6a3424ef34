/*
 * Draws the utility menu and runs the chosen entries until Return, Esc or Ctrl+Esc ends the loop.
 * The table kEntries gives each menu line its row and text and also the procedure to call, so the
 * highlighted position serves as the index into it. Each round shows the bottom line again, sets
 * the alerted keys and waits for the menu.
 */
#include "main/utilities/util_mu.h"

#include <unistd.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "main/links.h"
#include "main/utilities/backup.h"
#include "main/utilities/tm_dt.h"
#include "pattern/globals.h"
#include "rt/alert.h"
#include "rt/display.h"
#include "rt/field_choice.h"
#include "rt/idle.h"
#include "rt/picture.h"
#include "rt/tools.h"
#include "shared/doscmd.h"

namespace velm {
namespace {

using rt::Attr;

constexpr uint8_t kBoxAttr = Attr(rt::kLightGrey, rt::kBlack);
constexpr uint8_t kLineAttr = Attr(rt::kBlack, rt::kLightGrey);
constexpr rt::ChoiceColours kColours{kBoxAttr, Attr(rt::kBlack, rt::kLightGrey)};
// Nine digits and the 13 characters of "KB Disk Space" make 22. The limit also fits the 32 bits of
// disk_kb.
constexpr int64_t kMostKilobytes = 999999999;  // what the 22 positions hold

void RunDoscmd() { DOSCMD(kMainDoscmd); }

// What each entry runs: one of this folder's procedures, or another
// folder's through the links; Return runs nothing.
struct UtilEntry {
  int row;
  const char* text;
  // At most one of own and linked is set, and own is tested first. An entry with neither must be
  // the one at kReturn, because UTIL_MU would otherwise call through a null link.
  void (*own)();
  Procedure MainLinks::*linked;
};
// clang-format off
const UtilEntry kEntries[] = {
    {6, "              Backup              ", BACKUP, nullptr},
    {8, "            DOS Command           ", RunDoscmd, nullptr},
    {10, "            Time & Date           ", TM_DT, nullptr},
    {12, "       Report Output Device       ", nullptr, &MainLinks::DEVICE},
    {14, "          Modem Settings          ", nullptr, &MainLinks::UPD_COM},
    {16, "              Return              ", nullptr, nullptr},
};
// clang-format on
constexpr int kReturn = 6;

std::string util_choice;  // the text of the entry last chosen
int32_t disk_kb = 0;      // kept from one call to the next

void Paint() {
  rt::SetAttr(kBoxAttr);
  rt::BlankArea(1, 21, 21, 62);
  rt::DrawFrame(1, 21, 21, 62, rt::Frame::kSingle, kBoxAttr);
  rt::DrawFrame(2, 28, 4, 55, rt::Frame::kSingle, kBoxAttr);
  rt::Show(3, 35, "UTILITY  MENU ", kBoxAttr);
  rt::DrawFrame(5, 24, 17, 59, rt::Frame::kSingle, kBoxAttr);
  rt::Show(19, 30, "Use \x18\x19 to select choice", kBoxAttr);
  rt::Show(25, 1, std::string(rt::kScreenCols, ' '), kLineAttr);
  rt::Show(25, 3, "Current Path", kLineAttr);
}

// Empty when getcwd fails, as it does for a path that does not fit the 4096 bytes with its closing
// zero; the path then shows as blanks.
std::string CurrentFolder() {
  std::vector<char> buf(4096);
  return getcwd(buf.data(), buf.size()) ? std::string(buf.data()) : std::string();
}

// Called before each wait, so the figures follow what an entry has just done, such as a backup.
// The fitted widths keep the parts apart: columns 16 to 35, 37 to 54 and 59 to 80.
void ShowBottomLine() {
  rt::Show(25, 16, PathDisplay(CurrentFolder()), kLineAttr);
  rt::Show(25, 37, MemoryDisplay(rt::FreeMemoryBytes()), kLineAttr);
  rt::Show(25, 59, DiskDisplay(rt::GETDFREE('C')), kLineAttr);
}

std::unique_ptr<rt::MenuField> NewMenuField() {
  std::vector<rt::ChoiceEntry> entries;
  // The texts are 34 wide, so from column 25 they end at 58, just inside the frame drawn from 24
  // to 59.
  for (const UtilEntry& e : kEntries) entries.push_back({e.row, 25, e.text});
  return std::make_unique<rt::MenuField>(std::move(entries), rt::BindText(&util_choice), kColours);
}

}  // namespace

std::string PathDisplay(const std::string& folder_utf8) {
  return rt::Fit(rt::Utf8ToCp437(folder_utf8), 20);
}

std::string MemoryDisplay(int64_t free_bytes) {
  return rt::Fit(rt::FormatNumber("#,###.##", free_bytes, 3) + "KB Memory", 18);
}

std::string DiskDisplay(int64_t free_bytes) {
  // Part kilobytes are dropped: 5,000,000 bytes give 4882. The clamp comes before the cast because
  // 2 TiB is 2147483648 KB, one more than an int32_t holds; it shows as 999999999. A negative
  // count shows as 0.
  disk_kb = static_cast<int32_t>(std::clamp<int64_t>(free_bytes / 1024, 0, kMostKilobytes));
  return rt::Fit(std::to_string(disk_kb) + "KB Disk Space", 22);
}

void UTIL_MU() {
  rt::Window window({.attr = kBoxAttr, .opaque = false});
  rt::ShowCursor(false);
  util_choice.clear();
  PASS_TEXT.clear();
  rt::SetIdleOff();
  Paint();
  std::unique_ptr<rt::MenuField> menu = NewMenuField();
  for (;;) {
    ShowBottomLine();
    // An entry may replace the alerted keys, as BACKUP and its Proceed do, so the menu's own are
    // set afresh in each round.
    rt::AlertClear();
    for (rt::Key key : {rt::F(7), rt::Ctrl('V'), rt::kCtrlEsc}) rt::Alert(key);
    menu->Display();
    const rt::Ending end = menu->Run();
    if (end.key == rt::kEsc || end.key == rt::kCtrlEsc) return;
    if (end.key == rt::F(7) || end.key == rt::Ctrl('V')) {
      // The guard lives to the end of this block and so spans whichever of the two calls is made.
      ActionGuard keep_action;
      end.key == rt::F(7) ? Links().DEVICE() : Links().VIEWER();
    } else if (end.kind == rt::Ending::kForward) {
      menu->Update();
      // Positions count from 1, so choice 2 runs kEntries[1], the DOS command. Return has to leave
      // here, before the table is used, and kReturn must follow its place when entries are added
      // or moved.
      if (menu->highlighted() == kReturn) return;
      const UtilEntry& e = kEntries[menu->highlighted() - 1];
      e.own ? e.own() : (Links().*e.linked)();
    }
  }
}

}  // namespace velm
