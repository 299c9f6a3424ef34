/*
 * Breaks a message into lines, sizes a centred box around them and holds the program there until a
 * key closes the box or ends the program.
 */
#include "rt/stop_box.h"

#include <algorithm>

#include "rt/display.h"
#include "rt/picture.h"
#include "rt/keyboard.h"
#include "rt/program_exit.h"

namespace rt {
namespace {

constexpr int kTextWidth = 60;
// The box adds 4 rows to its text, so at this limit it is still 2 rows shorter than the screen;
// further lines are dropped.
constexpr int kMaxLines = kScreenRows - 6;
constexpr uint8_t kBoxAttr = Attr(kWhite, kRed);

}  // namespace

// `width` must be above 0, or a cut could take nothing and the loop would not end.
std::vector<std::string> WrapText(std::string_view text, int width) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) break;
    text.remove_prefix(start);
    size_t cut = text.size();
    if (cut > static_cast<size_t>(width)) {
      // The search includes position `width` itself: at width 5, "hello world" is cut at its blank
      // and "hello" stays whole.
      size_t blank = text.rfind(' ', static_cast<size_t>(width));
      cut = (blank == std::string_view::npos || blank == 0) ? static_cast<size_t>(width) : blank;
    }
    std::string_view line = text.substr(0, cut);
    lines.emplace_back(Clipped(line));
    text.remove_prefix(cut);
  }
  if (lines.empty()) lines.emplace_back();
  return lines;
}

void Stop(std::string_view message) {
  std::vector<std::string> lines = WrapText(message, kTextWidth);
  if (lines.size() > kMaxLines) lines.resize(kMaxLines);
  int widest = 0;
  for (const std::string& l : lines) widest = std::max(widest, static_cast<int>(l.size()));
  const int rows = static_cast<int>(lines.size()) + 4;
  const int cols = std::max(widest, 20) + 6;
  Window box({.rows = rows, .cols = cols, .row = (kScreenRows - rows) / 2 + 1,
              .col = (kScreenCols - cols) / 2 + 1, .attr = kBoxAttr, .frame = Frame::kDouble});
  for (size_t i = 0; i < lines.size(); ++i) Show(static_cast<int>(i) + 3, 4, lines[i]);
  ShowCursor(false);
  for (;;) {
    // Reset each round, so an earlier key cannot be acted on twice.
    Key key = 0;
    ReadKey(&key, -1);
    if (key == kEnter || key == kCtrlEnter) return;
    if (key == kEsc || key == kCtrlEsc) ExitProgram(kExitStopBox);
  }
}

}  // namespace rt
