/*
 * Turns the readable notation of the memo tests into keys and lines, and wires an editing core to
 * a small window with a fixed date. A test builds an Editor, loads text with Start, feeds keys
 * with Press, and compares the lines through Readable.
 */
#include "memo/memo_fixture.h"

#include <algorithm>
#include <map>

#include <gtest/gtest.h>

namespace memo_test {

std::vector<rt::Key> Keys(const std::string& notation) {
  static const std::map<std::string, rt::Key> kNames = {
      {"Esc", rt::kEsc},          {"Enter", rt::kEnter},       {"BS", rt::kBackspace},
      {"Tab", rt::kTab},          {"Home", rt::kHome},         {"End", rt::kEnd},
      {"Up", rt::kUp},            {"Down", rt::kDown},         {"Left", rt::kLeft},
      {"Right", rt::kRight},      {"PgUp", rt::kPgUp},         {"PgDn", rt::kPgDn},
      {"Ins", rt::kIns},          {"Del", rt::kDel},           {"CtrlLeft", rt::kCtrlLeft},
      {"CtrlRight", rt::kCtrlRight}, {"CtrlEnd", rt::kCtrlEnd}, {"CtrlPgUp", rt::kCtrlPgUp},
      {"CtrlPgDn", rt::kCtrlPgDn}, {"CtrlEnter", rt::kCtrlEnter}, {"CtrlEsc", rt::kCtrlEsc},
      {"CtrlC", rt::Ctrl('C')},   {"AltK", rt::Alt('K')},      {"AltD", rt::Alt('D')},
      {"AltC", rt::Alt('C')},     {"AltY", rt::Alt('Y')},      {"AltM", rt::Alt('M')},
      {"F1", rt::F(1)},           {"F2", rt::F(2)},            {"F3", rt::F(3)},
      {"F4", rt::F(4)},           {"F9", rt::F(9)},            {"Mark", 255},
      {"Space", 32},
  };
  std::vector<rt::Key> keys;
  for (size_t i = 0; i < notation.size(); ++i) {
    size_t close = notation.find('>', i);
    // A '<' with no '>' after it is typed as itself. An unknown name fails the test and adds no
    // key.
    if (notation[i] == '<' && close != std::string::npos) {
      auto it = kNames.find(notation.substr(i + 1, close - i - 1));
      EXPECT_NE(it, kNames.end()) << notation;
      if (it != kNames.end()) keys.push_back(it->second);
      i = close;
    } else {
      // Without the cast a byte above 127 could turn negative and become a different key code.
      keys.push_back(static_cast<uint8_t>(notation[i]));
    }
  }
  return keys;
}

std::string Marks(std::string s) {
  // Applies to lines only: '#' in a key script types a plain '#', and the mark is typed as <Mark>.
  std::replace(s.begin(), s.end(), '#', memo::HCR_CHAR);
  return s;
}

std::vector<std::string> Marks(std::vector<std::string> lines) {
  for (std::string& s : lines) s = Marks(s);
  return lines;
}

std::string Readable(const std::vector<std::string>& lines) {
  std::string out;
  for (std::string s : lines) {
    std::replace(s.begin(), s.end(), memo::HCR_CHAR, '#');
    out += "[" + s + "]";
  }
  return out;
}

// The core is given the address of state and a callback that captures this, so an Editor must stay
// where it was built and not be copied.
Editor::Editor(int cols, int rows)
    : core(&state, [this](rt::Key k) { return alerted.count(k) > 0; },
           [] { return std::string(kToday); }) {
  state.WIN_ROW = 5;
  state.WIN_COL = 10;
  state.WIN_ROWS = static_cast<uint8_t>(rows);
  state.WIN_COLS = static_cast<uint8_t>(cols);
}

void Editor::Start(const std::vector<std::string>& lines, int max_lines, int line, int col) {
  core.LoadLines(Marks(lines), max_lines);
  int top = std::max(0, line - state.WIN_ROWS);
  core.PlaceCursor(top, line - top, col);
}

bool Editor::Press(const std::string& notation) {
  bool full = false;
  for (rt::Key k : Keys(notation)) {
    // last keeps only the final key's result; a refusal earlier in the script survives in full
    // alone.
    last = core.HandleKey(k);
    full = full || last.memo_full;
  }
  return full;
}

}  // namespace memo_test
