/*
 * Shows a report file in a full-screen window and scrolls over it key by key. Moved works out a
 * position from a key without drawing, Draw reads the rows at a position and shows them, and
 * ViewReport holds the current position and joins the two. Rows are read again for each new
 * position, so a read error can also end the viewer in the middle of scrolling.
 */
#include "pattern/viewer.h"

#include <algorithm>
#include <optional>

#include "rt/beep.h"
#include "rt/display.h"
#include "rt/keyboard.h"
#include "rt/printed_page.h"
#include "rt/screen.h"

namespace velm {
namespace {

constexpr int64_t kColumnStep = 10;

struct Position {
  int64_t top = 0, left = 0;  // first row and column shown, from 0
  bool operator==(const Position&) const = default;
};

// Where `key` moves the view of `file`; none when it is no key of the viewer.
std::optional<Position> Moved(const rt::PrintedPageFile& file, Position p, rt::Key key) {
  switch (key) {
    case rt::kUp: p.top -= 1; break;
    case rt::kDown: p.top += 1; break;
    case rt::kPgUp: p.top -= rt::kScreenRows; break;
    case rt::kPgDn: p.top += rt::kScreenRows; break;
    case rt::kHome:
    case rt::kCtrlPgUp: p.top = 0; break;
    case rt::kEnd:
    // Too far by a screen until the clamp below: with 60 rows, top becomes 60 and then 60 - 25 =
    // 35.
    case rt::kCtrlPgDn: p.top = file.rows(); break;
    case rt::kLeft: p.left -= kColumnStep; break;
    case rt::kRight: p.left += kColumnStep; break;
    default: return std::nullopt;
  }
  // The last screen ends with the last row; the last column shown is the
  // widest row's.
  p.top = std::clamp<int64_t>(p.top, 0, std::max<int64_t>(0, file.rows() - rt::kScreenRows));
  // The inner max keeps the upper bound from dropping below 0 for a narrow file, which std::clamp
  // does not allow. At width 132 the limit is 52: Right from 50 stops there, and Left then gives
  // 42.
  p.left = std::clamp<int64_t>(p.left, 0, std::max<int64_t>(0, file.width() - rt::kScreenCols));
  return p;
}

bool Draw(const rt::PrintedPageFile& file, Position p, std::string* err) {
  std::u32string cells;
  for (int r = 0; r < rt::kScreenRows; ++r) {
    if (!file.ReadRow(p.top + r, p.left, rt::kScreenCols, &cells, err)) return false;
    std::string line;
    for (char32_t c : cells) {
      uint8_t b = '?';
      rt::UnicodeToCp437(c, &b);
      line += static_cast<char>(b);
    }
    rt::Show(r + 1, 1, line);
  }
  return true;
}

}  // namespace

bool ViewReport(const std::string& path, std::string* err) {
  rt::PrintedPageFile file;
  if (!file.Open(path, err)) return false;
  rt::WindowSpec spec;
  spec.attr = rt::Attr(rt::kWhite, rt::kBlack);
  // Opened after the file, so a path that cannot be opened leaves the screen untouched.
  rt::Window screen(spec);
  rt::ShowCursor(false);
  Position at;
  if (!Draw(file, at, err)) return false;
  for (rt::Key key; rt::ReadKey(&key) && key != rt::kEsc;) {
    std::optional<Position> next = Moved(file, at, key);
    if (!next || *next == at) {
      rt::Beep();
      continue;
    }
    at = *next;
    if (!Draw(file, at, err)) return false;
  }
  return true;
}

}  // namespace velm
