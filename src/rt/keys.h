// Key codes: one 16-bit number per keystroke, the same in both programs.
// 0-255 are characters (code page 437); the rest name keys and combinations.
#pragma once

#include <cstdint>

namespace rt {

using Key = uint16_t;

constexpr Key kEsc = 256;
constexpr Key kEnter = 257;
constexpr Key kBackspace = 258;
constexpr Key kTab = 259;
constexpr Key kHome = 261;
constexpr Key kUp = 262;
constexpr Key kPgUp = 263;
constexpr Key kLeft = 265;
constexpr Key kRight = 266;
constexpr Key kEnd = 268;
constexpr Key kDown = 269;
constexpr Key kPgDn = 270;
constexpr Key kIns = 271;
constexpr Key kDel = 272;
constexpr Key kCtrlEsc = 279;
constexpr Key kCtrlEnter = 280;
constexpr Key kCtrlPgUp = 284;
constexpr Key kCtrlLeft = 285;
constexpr Key kCtrlRight = 286;
constexpr Key kCtrlEnd = 287;
constexpr Key kCtrlPgDn = 288;
// Not among the classic codes; chosen to collide with nothing above.
constexpr Key kCtrlHome = 289;

// Ctrl+letter: 512 plus the capital letter's code (Ctrl('P') == 592).
constexpr Key Ctrl(char letter) {
  return static_cast<Key>(512 + ((letter >= 'a' && letter <= 'z') ? letter - 32 : letter));
}
// Alt+letter or digit: 1024 plus its code, capital for letters.
constexpr Key Alt(char c) {
  return static_cast<Key>(1024 + ((c >= 'a' && c <= 'z') ? c - 32 : c));
}
// F1..F12 and their Ctrl, Alt and Shift forms.
constexpr Key F(int n) { return static_cast<Key>(2048 + n); }
constexpr Key CtrlF(int n) { return static_cast<Key>(2560 + n); }
constexpr Key AltF(int n) { return static_cast<Key>(3072 + n); }
constexpr Key ShiftF(int n) { return static_cast<Key>(3584 + n); }

constexpr bool IsCharacter(Key k) { return k < 256; }

}  // namespace rt
