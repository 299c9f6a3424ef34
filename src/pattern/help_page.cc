/*
 * Draws a help page and runs its key loop. Panels are painted before the lines because ShowMarked
 * reads the colours under each character.
 */
#include "pattern/help_page.h"

#include <string>

#include "pattern/globals.h"
#include "rt/beep.h"
#include "rt/display.h"
#include "rt/idle.h"

namespace velm {
namespace {

using rt::Attr;

void ShowMarked(int row, int col, std::string_view text) {
  if (col == 0) {
    // The marks take no room on the screen, so they are left out of the width: "~F1~ Help" counts
    // 7, giving column (80 - 7) / 2 + 1 = 37.
    int visible = 0;
    for (char c : text) visible += (c != '~' && c != '^');
    col = (80 - visible) / 2 + 1;
  }
  bool key = false, blink = false;
  for (char c : text) {
    if (c == '~' || c == '^') {
      bool& mark = c == '~' ? key : blink;
      mark = !mark;
      continue;
    }
    uint8_t base = rt::AttrAt(row, col);
    uint8_t attr = key ? Attr(rt::kYellow, rt::AttrBg(base)) : base;
    // The top bit of the attribute is the blink bit, so the colours stay as they are.
    if (blink) attr |= 0x80;
    rt::Show(row, col++, std::string_view(&c, 1), attr);
  }
}

// The page's own key, or none.
const HelpKey* OwnKey(const HelpPage& page, rt::Key key) {
  for (const HelpKey& k : page.keys)
    if (k.key == key) return &k;
  return nullptr;
}

}  // namespace

void DrawHelpPage(const HelpPage& page) {
  for (const HelpPanel& p : page.panels) {
    rt::SetAttr(p.attr);
    rt::BlankArea(p.top, p.left, p.bottom, p.right);
    rt::DrawFrame(p.top, p.left, p.bottom, p.right, p.frame, p.attr);
  }
  for (const HelpLine& l : page.lines) ShowMarked(l.row, l.col, l.text);
  if (page.draw_extra) page.draw_extra();
}

void RunHelpPage(const HelpPage& page) {
  // Not opaque, so whatever the panels leave unpainted still shows the screen below.
  rt::Window screen({.opaque = false});
  rt::ShowCursor(false);
  DrawHelpPage(page);
  for (;;) {
    rt::Key key = rt::WaitKey();
    switch (key) {
      case rt::kEsc:
      case rt::kCtrlEsc:
      case rt::kEnter:
      case rt::kCtrlEnter:
        return;
      case rt::kUp:
        if (page.up_beeps) rt::Beep();
        break;
      case rt::F(1):
        if (page.next)
          page.next();
        else
          rt::Beep();
        break;
      default:
        // Reached only for keys not handled above, so a page key on Esc, Enter, Up or F1 would
        // never run.
        if (const HelpKey* own = OwnKey(page, key)) {
          ActionGuard keep_action;
          own->run();
          DrawHelpPage(page);
        } else {
          rt::Beep();
        }
    }
  }
}

void ShowHelpData(int row, int col, std::string_view text) {
  rt::Show(row, col, text, rt::AttrAt(row, col));
}

}  // namespace velm
