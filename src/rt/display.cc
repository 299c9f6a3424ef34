/*
 * Holds the whole display in one DisplayState: cell buffer, window stack, current colour, last
 * output position and terminal. Drawing calls turn window-relative positions into screen ones
 * through the top window's area and draw into the buffer; Present sends it to the terminal when
 * one is installed. Opening a window puts it on the stack and makes its attribute the current
 * colour, and closing undoes both, so the same call draws elsewhere once another window is on top.
 * Some output also records its position, from which the next window without one is placed.
 */
#include "rt/display.h"

#include <algorithm>
#include <vector>

namespace rt {
namespace {

struct DisplayState {
  ScreenBuffer screen;
  std::vector<Window*> stack;
  uint8_t colour = Attr(kLightGrey, kBlack);
  int last_row = 1, last_col = 1;
  Terminal* terminal = nullptr;
};

DisplayState& D() {
  static DisplayState state;
  return state;
}

// Box-drawing bytes: the four corners, then the top, bottom, left and
// right edges.
struct FrameChars {
  uint8_t tl, tr, bl, br, top, bottom, left, right;
};
constexpr FrameChars kSingle{0xDA, 0xBF, 0xC0, 0xD9, 0xC4, 0xC4, 0xB3, 0xB3};
constexpr FrameChars kDouble{0xC9, 0xBB, 0xC8, 0xBC, 0xCD, 0xCD, 0xBA, 0xBA};
constexpr FrameChars kDoubleSides{0xD6, 0xB7, 0xD3, 0xBD, 0xC4, 0xC4, 0xBA, 0xBA};
constexpr FrameChars kDoubleRightBottom{0xDA, 0xB7, 0xD4, 0xBC, 0xC4, 0xCD, 0xB3, 0xBA};

const FrameChars& CharsOf(Frame frame) {
  switch (frame) {
    case Frame::kDouble: return kDouble;
    case Frame::kDoubleSides: return kDoubleSides;
    case Frame::kDoubleRightBottom: return kDoubleRightBottom;
    default: return kSingle;
  }
}

// With a limit of 25 rows, a 10-row window after output on row 12 starts at 13; after row 20 it
// starts at 10 and ends at 19, just above. A 20-row window after row 12 fits neither way and is
// centred at row 3.
int PlaceStart(int last, int size, int limit, bool below) {
  if (below) {
    if (last + size <= limit) return last + 1;  // just below the last output
    if (last - size >= 1) return last - size;   // else above it
  } else if (last + size - 1 <= limit) {
    return last;
  } else if (limit - size + 1 >= 1) {
    // At column 60 of 80, 30 columns would reach 89, so the window starts at 51 and ends on the
    // last column.
    return limit - size + 1;  // moved left
  }
  return std::max(1, (limit - size) / 2 + 1);  // centred
}

Rect ToAbs(int r1, int c1, int r2, int c2) {
  int top = r1, left = c1, bottom = r2, right = c2;
  ToScreen(&top, &left);
  ToScreen(&bottom, &right);
  return {top, left, bottom, right};
}

Rect TopArea() { return D().stack.empty() ? kFullScreen : D().stack.back()->area(); }

// Takes absolute positions, so callers convert first; the start of the output is kept, not its
// end.
void NoteOutput(int row, int col) {
  D().last_row = row;
  D().last_col = col;
}

}  // namespace

void InstallTerminal(Terminal* terminal) { D().terminal = terminal; }
Terminal* InstalledTerminal() { return D().terminal; }
ScreenBuffer& Screen() { return D().screen; }

void Present() {
  if (D().terminal) D().terminal->Present(D().screen);
}

void RepaintAll() {
  if (!D().terminal) return;
  D().terminal->Invalidate();
  D().terminal->Present(D().screen);
}

Window::Window(const WindowSpec& spec) : spec_(spec) {
  int rows = std::clamp(spec.rows, 1, kScreenRows);
  int cols = std::clamp(spec.cols, 1, kScreenCols);
  int top = spec.row > 0 ? spec.row : PlaceStart(D().last_row, rows, kScreenRows, true);
  int left = spec.col > 0 ? spec.col : PlaceStart(D().last_col, cols, kScreenCols, false);
  top = std::clamp(top, 1, kScreenRows - rows + 1);  // always whole on the screen
  left = std::clamp(left, 1, kScreenCols - cols + 1);
  area_ = {top, left, top + rows - 1, left + cols - 1};
  Open();
}

Window::~Window() { Close(); }

void Window::Reopen() {
  Close();
  Open();
}

void Window::Open() {
  DisplayState& d = D();
  // The whole buffer is copied before anything is painted, since Close takes both the cells and
  // the cursor from it.
  saved_ = d.screen;
  saved_colour_ = d.colour;
  // On the stack before the frame is drawn: DrawFrame's (1, 1) counts from the top window, which
  // must already be this one.
  d.stack.push_back(this);
  open_ = true;
  if (spec_.opaque) d.screen.Fill(area_, ' ', spec_.attr);
  if (spec_.frame != Frame::kNone) {
    DrawFrame(1, 1, area_.rows(), area_.cols(), spec_.frame,
              spec_.frame_attr ? spec_.frame_attr : spec_.attr);
  }
  d.colour = spec_.attr;
}

void Window::Close() {
  if (!open_) return;
  DisplayState& d = D();
  // Only the window's own cells go back, so output made elsewhere on the screen meanwhile stays.
  for (int y = area_.top; y <= area_.bottom; ++y)
    for (int x = area_.left; x <= area_.right; ++x) d.screen.Set(y, x, saved_.at(y, x));
  d.screen.cursor = saved_.cursor;
  d.colour = saved_colour_;
  d.stack.erase(std::remove(d.stack.begin(), d.stack.end(), this), d.stack.end());
  open_ = false;
}

Window* TopWindow() { return D().stack.empty() ? nullptr : D().stack.back(); }

void SetColour(int fg, int bg) { D().colour = Attr(fg, bg); }
void SetAttr(uint8_t attr) { D().colour = attr; }
uint8_t CurrentAttr() { return D().colour; }
void RestoreColours() {
  D().colour = D().stack.empty() ? Attr(kLightGrey, kBlack) : D().stack.back()->attr();
}

void ToScreen(int* row, int* col) {
  // A window whose corner is at row 2, column 20 puts relative (5, 4) at (6, 23).
  Rect a = TopArea();
  *row += a.top - 1;
  *col += a.left - 1;
}

void Show(int row, int col, std::string_view cp437) { Show(row, col, cp437, D().colour); }

void Show(int row, int col, std::string_view cp437, uint8_t attr) {
  ToScreen(&row, &col);
  // The position is absolute by now, as is the clipping area.
  D().screen.Put(row, col, cp437, attr, TopArea());
  NoteOutput(row, col);
}

void ShowAbs(int row, int col, std::string_view cp437, uint8_t attr) {
  D().screen.Put(row, col, cp437, attr);
  NoteOutput(row, col);
}

void BlankArea(int r1, int c1, int r2, int c2) {
  Rect r = ToAbs(r1, c1, r2, c2);
  D().screen.Fill(r, ' ', D().colour);
  NoteOutput(r.top, r.left);
}

void ClearArea(int r1, int c1, int r2, int c2) { D().screen.Blank(ToAbs(r1, c1, r2, c2)); }

void PaintArea(int r1, int c1, int r2, int c2, uint8_t attr) {
  D().screen.PaintAttr(ToAbs(r1, c1, r2, c2), attr);
}

void ScrollArea(int r1, int c1, int r2, int c2, int lines) {
  D().screen.Scroll(ToAbs(r1, c1, r2, c2), lines);
}

// Does not note its output, so drawing a frame leaves the placement of the next window unchanged.
void DrawFrame(int r1, int c1, int r2, int c2, Frame frame, uint8_t attr) {
  if (frame == Frame::kNone) return;
  const FrameChars& f = CharsOf(frame);
  Rect r = ToAbs(r1, c1, r2, c2);
  ScreenBuffer& s = D().screen;
  // The edges stop short of the corners, which get their own characters below.
  for (int x = r.left + 1; x < r.right; ++x) {
    s.Set(r.top, x, {f.top, attr});
    s.Set(r.bottom, x, {f.bottom, attr});
  }
  for (int y = r.top + 1; y < r.bottom; ++y) {
    s.Set(y, r.left, {f.left, attr});
    s.Set(y, r.right, {f.right, attr});
  }
  s.Set(r.top, r.left, {f.tl, attr});
  s.Set(r.top, r.right, {f.tr, attr});
  s.Set(r.bottom, r.left, {f.bl, attr});
  s.Set(r.bottom, r.right, {f.br, attr});
}

uint8_t AttrAt(int row, int col) {
  ToScreen(&row, &col);
  return D().screen.at(row, col).attr;
}

void SetCursor(int row, int col) {
  ToScreen(&row, &col);
  D().screen.cursor.row = row;
  D().screen.cursor.col = col;
}
void ShowCursor(bool visible) { D().screen.cursor.visible = visible; }
void SetCursorShape(CursorShape shape) { D().screen.cursor.shape = shape; }

void LastOutput(int* row, int* col) {
  *row = D().last_row;
  *col = D().last_col;
}

}  // namespace rt
