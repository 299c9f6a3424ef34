// The display is the program's one screen: the cell buffer, the stack of
// open screens and windows over it, the current output colour and the
// terminal it is shown on. Procedures draw through it, never on a terminal.
#pragma once

#include <string_view>

#include "rt/screen.h"
#include "rt/terminal.h"

namespace rt {

// The terminal the display is shown on; a display without one draws only
// into its buffer. Not owned.
void InstallTerminal(Terminal* terminal);
Terminal* InstalledTerminal();

ScreenBuffer& Screen();
// Shows the buffer on the terminal now (waits for keys do this themselves).
void Present();
// Redraws the whole terminal from the buffer (after an outside program).
void RepaintAll();

// kDoubleSides: double vertical, single horizontal lines; kDoubleRightBottom:
// single on the top and left, double on the right and bottom.
enum class Frame { kNone, kSingle, kDouble, kDoubleSides, kDoubleRightBottom };

// How a screen or window looks when it opens. Without a position (row or
// col 0) a window is placed next to the last output: just below its row
// when it fits, else above it, else centred; from its column, moved left or
// centred when it would not fit.
struct WindowSpec {
  int rows = kScreenRows, cols = kScreenCols;
  int row = 0, col = 0;
  uint8_t attr = Attr(kLightGrey, kBlack);
  bool opaque = true;  // false: keeps what lies under it
  Frame frame = Frame::kNone;
  uint8_t frame_attr = 0;  // 0: the window's own colours
};

// Window is an open screen or window on the stack. Opening saves the cells
// it covers, the cursor and the current colour, then paints itself; closing
// (the destructor) puts them back exactly. Windows close in reverse order.
class Window {
 public:
  explicit Window(const WindowSpec& spec);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Closes and opens the window again in the same place.
  void Reopen();

  const Rect& area() const { return area_; }
  uint8_t attr() const { return spec_.attr; }
  const WindowSpec& spec() const { return spec_; }

 private:
  void Open();
  void Close();

  WindowSpec spec_;
  Rect area_;
  bool open_ = false;
  ScreenBuffer saved_;
  uint8_t saved_colour_ = 0;
};

// The window on top of the stack, or nullptr when none is open.
Window* TopWindow();

// Current output colour: every show and blank without its own colour uses
// it. RestoreColours() sets it back to the top window's own colours.
void SetColour(int fg, int bg);
void SetAttr(uint8_t attr);
uint8_t CurrentAttr();
void RestoreColours();

// Drawing in the top window: rows and columns count from its top-left
// corner (1, 1), and output is clipped to it. With no window open they are
// screen positions.
void Show(int row, int col, std::string_view cp437);
void Show(int row, int col, std::string_view cp437, uint8_t attr);
// The same at absolute screen positions, whatever window is on top.
void ShowAbs(int row, int col, std::string_view cp437, uint8_t attr);
// Spaces in the current colour over rows r1-r2, columns c1-c2 (relative).
void BlankArea(int r1, int c1, int r2, int c2);
// Spaces that keep the cells' colours.
void ClearArea(int r1, int c1, int r2, int c2);
void PaintArea(int r1, int c1, int r2, int c2, uint8_t attr);
void ScrollArea(int r1, int c1, int r2, int c2, int lines);
// A box of single or double lines on the given relative rectangle.
void DrawFrame(int r1, int c1, int r2, int c2, Frame frame, uint8_t attr);
// The colours of one relative cell.
uint8_t AttrAt(int row, int col);
// Absolute position of a relative one in the top window.
void ToScreen(int* row, int* col);

// The cursor, at a position relative to the top window.
void SetCursor(int row, int col);
void ShowCursor(bool visible);
void SetCursorShape(CursorShape shape);

// The last position written (absolute), which places unplaced windows.
void LastOutput(int* row, int* col);

}  // namespace rt
