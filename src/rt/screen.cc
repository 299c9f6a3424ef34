#include "rt/screen.h"

#include <algorithm>

namespace rt {
namespace {

// The PC glyph of every code page 437 byte.
constexpr char32_t kCp437[256] = {
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  // 00
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  // 08
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  // 10
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,  // 18
    0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2A, 0x2B, 0x2C, 0x2D, 0x2E, 0x2F,
    0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F,
    0x40, 0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4A, 0x4B, 0x4C, 0x4D, 0x4E, 0x4F,
    0x50, 0x51, 0x52, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5A, 0x5B, 0x5C, 0x5D, 0x5E, 0x5F,
    0x60, 0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6A, 0x6B, 0x6C, 0x6D, 0x6E, 0x6F,
    0x70, 0x71, 0x72, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7A, 0x7B, 0x7C, 0x7D, 0x7E, 0x2302,
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // C8
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // D8
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // E0
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // E8
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // F8
};

Rect Clip(const Rect& r) {
  return {std::max(r.top, 1), std::max(r.left, 1), std::min(r.bottom, kScreenRows),
          std::min(r.right, kScreenCols)};
}

}  // namespace

char32_t Cp437ToUnicode(uint8_t byte) { return byte == 0 ? U' ' : kCp437[byte]; }

bool UnicodeToCp437(char32_t c, uint8_t* byte) {
  if (c >= 0x20 && c < 0x7F) {
    *byte = static_cast<uint8_t>(c);
    return true;
  }
  for (int i = 1; i < 256; ++i) {
    if (kCp437[i] == c && i != 0x20) {
      *byte = static_cast<uint8_t>(i);
      return true;
    }
  }
  return false;
}

void AppendUtf8(char32_t c, std::string* out) {
  if (c < 0x80) {
    out->push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out->push_back(static_cast<char>(0xC0 | (c >> 6)));
    out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out->push_back(static_cast<char>(0xE0 | (c >> 12)));
    out->push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out->push_back(static_cast<char>(0xF0 | (c >> 18)));
    out->push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

std::string Cp437ToUtf8(std::string_view cp437) {
  std::string out;
  out.reserve(cp437.size());
  for (char ch : cp437) AppendUtf8(kCp437[static_cast<uint8_t>(ch)], &out);
  return out;
}

std::string Utf8ToCp437(std::string_view utf8) {
  std::string out;
  size_t i = 0;
  while (i < utf8.size()) {
    uint8_t b = static_cast<uint8_t>(utf8[i]);
    int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > utf8.size()) {  // stray byte: not a character
      ++i;
      continue;
    }
    char32_t c = len == 1 ? b : b & (0x7F >> len);
    for (int k = 1; k < len; ++k) c = (c << 6) | (static_cast<uint8_t>(utf8[i + k]) & 0x3F);
    i += len;
    uint8_t byte;
    if (c < 0x20 || c == 0x7F) {
      out.push_back(static_cast<char>(c));  // control characters pass as themselves
    } else if (UnicodeToCp437(c, &byte)) {
      out.push_back(static_cast<char>(byte));
    }
  }
  return out;
}

Cell ScreenBuffer::at(int row, int col) const {
  if (!Inside(row, col)) return Cell{};
  return cells_[(row - 1) * kScreenCols + (col - 1)];
}

void ScreenBuffer::Set(int row, int col, Cell cell) {
  if (Inside(row, col)) cells_[(row - 1) * kScreenCols + (col - 1)] = cell;
}

void ScreenBuffer::Put(int row, int col, std::string_view cp437, uint8_t attr, const Rect& clip) {
  Rect c = Clip(clip);
  if (row < c.top || row > c.bottom) return;
  for (size_t i = 0; i < cp437.size(); ++i) {
    int x = col + static_cast<int>(i);
    if (x > c.right) break;
    if (x >= c.left) Set(row, x, Cell{static_cast<uint8_t>(cp437[i]), attr});
  }
}

void ScreenBuffer::Fill(const Rect& r, uint8_t ch, uint8_t attr) {
  Rect c = Clip(r);
  for (int y = c.top; y <= c.bottom; ++y)
    for (int x = c.left; x <= c.right; ++x) Set(y, x, Cell{ch, attr});
}

void ScreenBuffer::Blank(const Rect& r) {
  Rect c = Clip(r);
  for (int y = c.top; y <= c.bottom; ++y)
    for (int x = c.left; x <= c.right; ++x) Set(y, x, Cell{' ', at(y, x).attr});
}

void ScreenBuffer::PaintAttr(const Rect& r, uint8_t attr) {
  Rect c = Clip(r);
  for (int y = c.top; y <= c.bottom; ++y)
    for (int x = c.left; x <= c.right; ++x) Set(y, x, Cell{at(y, x).ch, attr});
}

void ScreenBuffer::Scroll(const Rect& r, int lines) {
  Rect c = Clip(r);
  if (lines == 0 || c.rows() <= 0) return;
  int n = std::min(std::abs(lines), c.rows());
  auto copy_row = [&](int to, int from) {
    for (int x = c.left; x <= c.right; ++x) Set(to, x, at(from, x));
  };
  if (lines > 0) {
    for (int y = c.top; y <= c.bottom - n; ++y) copy_row(y, y + n);
    Blank({c.bottom - n + 1, c.left, c.bottom, c.right});
  } else {
    for (int y = c.bottom; y >= c.top + n; --y) copy_row(y, y - n);
    Blank({c.top, c.left, c.top + n - 1, c.right});
  }
}

std::string ScreenBuffer::RowText(int row) const {
  std::string out;
  for (int x = 1; x <= kScreenCols; ++x) AppendUtf8(Cp437ToUnicode(at(row, x).ch), &out);
  return out;
}

std::string ScreenBuffer::Text(const Rect& r) const {
  Rect c = Clip(r);
  std::string out;
  for (int y = c.top; y <= c.bottom; ++y) {
    if (y > c.top) out.push_back('\n');
    for (int x = c.left; x <= c.right; ++x) AppendUtf8(Cp437ToUnicode(at(y, x).ch), &out);
  }
  return out;
}

}  // namespace rt
