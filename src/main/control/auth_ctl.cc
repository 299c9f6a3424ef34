#include "main/control/auth_ctl.h"

#include <sodium.h>

#include <string>
#include <string_view>

#include "main/links.h"
#include "pattern/globals.h"
#include "rt/alert.h"
#include "rt/beep.h"
#include "rt/display.h"
#include "rt/field_choice.h"
#include "rt/field_entry.h"
#include "rt/settings.h"
#include "rt/picture.h"

namespace velm {
namespace {

using rt::Attr;

constexpr uint8_t kGateAttr = Attr(rt::kWhite, rt::kMagenta);
constexpr uint8_t kEntryAttr = Attr(rt::kLightCyan, rt::kMagenta);
constexpr uint8_t kPasswordAttr = Attr(rt::kWhite, rt::kBlue);
constexpr std::string_view kAccessHashSetting = "ACCESS_HASH";
// ACTION while the password window runs: only its completion sets it to 0.
constexpr int16_t kNotCompleted = -1;

std::string menu_choice;  // 32: the gate's menu variable

// Overwrites the text before it is dropped, so the word stays nowhere.
void Wipe(std::string* text) {
  sodium_memzero(text->data(), text->size());
  text->clear();
}

// True when the password window was completed on the access word; the word
// is wiped either way. An empty word, or no access word in the settings,
// never matches.
bool WordAccepted() {
  ACTION = kNotCompleted;
  AUTHPASS();
  const bool completed = ACTION == kNoAction;
  const std::string_view word = rt::Clipped(AUTH_ENTRY);
  const bool match = completed && !word.empty() && rt::SettingHashMatches(kAccessHashSetting, word);
  Wipe(&AUTH_ENTRY);
  return match;
}

void Refuse() {
  rt::Beep(300, 5);
  rt::Beep(0, 50);
  rt::Beep(300, 5);
}

void GateMenu() {
  rt::MenuField menu({{3, 6, "    CONTROL RECORDS     "}}, rt::BindText(&menu_choice),
                     rt::ChoiceColours{kGateAttr, kEntryAttr});
  for (;;) {
    rt::AlertClear();
    rt::Alert(rt::kCtrlEsc);
    rt::Alert(rt::kCtrlEnter);
    menu.Display();
    const rt::Ending end = menu.Run();
    if (end.key == rt::kEsc || end.key == rt::kCtrlEsc) return;
    if (end.kind != rt::Ending::kForward && end.key != rt::kCtrlEnter) continue;
    menu.Update();
    ACTION = kNoAction;  // the table is never entered to pick a record
    Links().CTL_TBL();
  }
}

}  // namespace

void AUTH_CTL() {
  rt::Window gate({.rows = 6, .cols = 34, .attr = kGateAttr, .frame = rt::Frame::kDouble});
  rt::ShowCursor(false);
  menu_choice.clear();
  if (!WordAccepted()) {
    Refuse();
    return;
  }
  GateMenu();
}

void AUTHPASS() {
  rt::Window window({.rows = 5, .cols = 38, .attr = kPasswordAttr, .frame = rt::Frame::kSingle});
  Wipe(&AUTH_ENTRY);
  rt::Show(3, 7, "ENTER PASSWORD :");
  rt::EntryField entry(3, 23, rt::Picture::String(8), rt::BindText(&AUTH_ENTRY),
                       {.capitals = true, .left_justified = true, .masked = true});
  entry.Display();
  rt::AlertClear();
  rt::Alert(rt::kCtrlEnter);
  rt::Alert(rt::kCtrlEsc);
  const rt::Ending end = entry.Run();
  if (end.kind == rt::Ending::kAlerted && end.key == rt::kCtrlEnter) entry.Update();
  if (end.kind == rt::Ending::kForward || end.key == rt::kCtrlEnter) ACTION = kNoAction;
  rt::ShowCursor(false);
}

}  // namespace velm
