// ScreenBuffer holds the 80x25 cells (code page 437 byte, PC attribute) and
// the cursor; it never draws. A Terminal shows it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace rt {

constexpr int kScreenRows = 25;
constexpr int kScreenCols = 80;

// PC attribute: bits 0-3 foreground 0-15, bits 4-6 background 0-7, bit 7
// blink. A foreground of 16-31 means 0-15 blinking.
constexpr uint8_t Attr(int fg, int bg) {
  return static_cast<uint8_t>(((fg & 15) | ((bg & 7) << 4) | ((fg & 16) ? 0x80 : 0)));
}
constexpr int AttrFg(uint8_t a) { return a & 15; }
constexpr int AttrBg(uint8_t a) { return (a >> 4) & 7; }
constexpr bool AttrBlink(uint8_t a) { return (a & 0x80) != 0; }

// PC colour numbers.
enum Colour : int {
  kBlack, kBlue, kGreen, kCyan, kRed, kMagenta, kBrown, kLightGrey,
  kDarkGrey, kLightBlue, kLightGreen, kLightCyan, kLightRed, kLightMagenta, kYellow, kWhite
};

struct Cell {
  uint8_t ch = ' ';
  uint8_t attr = Attr(kLightGrey, kBlack);
  bool operator==(const Cell&) const = default;
};

// A rectangle of absolute screen positions, rows 1-25 and columns 1-80,
// both corners inclusive.
struct Rect {
  int top = 1, left = 1, bottom = kScreenRows, right = kScreenCols;
  int rows() const { return bottom - top + 1; }
  int cols() const { return right - left + 1; }
  bool operator==(const Rect&) const = default;
};
constexpr Rect kFullScreen{1, 1, kScreenRows, kScreenCols};

enum class CursorShape { kLine, kBlock };

struct CursorState {
  int row = 1, col = 1;
  bool visible = false;
  CursorShape shape = CursorShape::kLine;
  bool operator==(const CursorState&) const = default;
};

class ScreenBuffer {
 public:
  // Cells outside the screen are ignored by writes and read as blanks.
  Cell at(int row, int col) const;
  void Set(int row, int col, Cell cell);

  // Writes CP437 bytes from (row, col) rightwards, clipped at `clip` (and
  // the screen edge).
  void Put(int row, int col, std::string_view cp437, uint8_t attr, const Rect& clip = kFullScreen);
  // Fills a rectangle with one character in one attribute.
  void Fill(const Rect& r, uint8_t ch, uint8_t attr);
  // Writes spaces and keeps each cell's attribute.
  void Blank(const Rect& r);
  // Changes attributes only.
  void PaintAttr(const Rect& r, uint8_t attr);
  // Moves the lines of `r` up (lines > 0) or down (lines < 0); a vacated
  // line is blanked and keeps the attributes of the line that was there.
  void Scroll(const Rect& r, int lines);

  // A row's characters as UTF-8, and its attributes.
  std::string RowText(int row) const;
  std::string Text(const Rect& r) const;  // rows joined by '\n'

  CursorState cursor;

  bool operator==(const ScreenBuffer&) const = default;

 private:
  static bool Inside(int row, int col) {
    return row >= 1 && row <= kScreenRows && col >= 1 && col <= kScreenCols;
  }
  std::array<Cell, kScreenRows * kScreenCols> cells_{};
};

// Code page 437: every byte's Unicode character, and back. Control bytes
// 0x01-0x1F show as their PC glyphs and NUL as a blank, so no data byte
// reaches a terminal as a control character.
char32_t Cp437ToUnicode(uint8_t byte);
// The CP437 byte of a Unicode character; false when it has none.
bool UnicodeToCp437(char32_t c, uint8_t* byte);
// Text conversion keeps every byte, NUL included, so stored text round-trips.
std::string Cp437ToUtf8(std::string_view cp437);
// Characters with no CP437 form are dropped.
std::string Utf8ToCp437(std::string_view utf8);
// Appends the UTF-8 form of one character.
void AppendUtf8(char32_t c, std::string* out);

}  // namespace rt
