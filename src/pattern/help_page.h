// The help-page runner both programs use: a read-only page of panels and
// texts over the whole screen that closes on Esc, Enter, Ctrl+Enter or
// Ctrl+Esc, opens its next page on F1 (nested, so closing it shows this one
// again), runs the page's own keys and beeps on any other key.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "rt/display.h"
#include "rt/keys.h"

namespace velm {

inline constexpr uint8_t kHelpGrey = rt::Attr(rt::kBlack, rt::kLightGrey);
inline constexpr uint8_t kHelpBlue = rt::Attr(rt::kWhite, rt::kBlue);

// A rectangle the page paints in its colours before its texts, with a
// frame on its edges when one is named.
struct HelpPanel {
  int top, left, bottom, right;
  uint8_t attr;
  rt::Frame frame = rt::Frame::kNone;
};

// A line of text at a screen position (column 0: centred in 80). Text
// between '~' marks is a key name, shown in yellow; between '^' marks it
// blinks. Texts take the colours of the panel under them.
struct HelpLine {
  int row, col;
  std::string_view text;
};

// A key of the page's own: its procedure runs with ACTION kept, then the
// page is drawn again.
struct HelpKey {
  rt::Key key;
  void (*run)();
};

struct HelpPage {
  std::span<const HelpPanel> panels;
  std::span<const HelpLine> lines;
  void (*next)() = nullptr;        // F1; none: F1 beeps
  void (*draw_extra)() = nullptr;  // texts built from data, drawn after the lines
  std::span<const HelpKey> keys = {};
  bool up_beeps = false;  // Up: nothing (main program) or a beep like other keys
};

// Opens the page over the whole screen, keeping what it does not paint, and
// waits on its keys until one closes it.
void RunHelpPage(const HelpPage& page);

// Paints the page's panels, lines and extra texts in the top window.
void DrawHelpPage(const HelpPage& page);

// Shows a text from data at a place, in the colours already there.
void ShowHelpData(int row, int col, std::string_view text);

}  // namespace velm
