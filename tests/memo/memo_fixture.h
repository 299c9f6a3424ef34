// A memo core on a small window, with a key notation for test tables:
// "ab<Enter>c" types a, b, Enter, c; '#' in lines stands for the paragraph
// mark.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "memo/memo_core.h"

namespace memo_test {

inline constexpr char kToday[] = " 3/05/24";

std::vector<rt::Key> Keys(const std::string& notation);
std::string Marks(std::string s);                   // '#' -> 0xFF
std::vector<std::string> Marks(std::vector<std::string> lines);
std::string Readable(const std::vector<std::string>& lines);  // 0xFF -> '#'

struct Editor {
  explicit Editor(int cols = 12, int rows = 4);
  // Loads lines ('#' for marks) and puts the cursor on memo line `line`.
  void Start(const std::vector<std::string>& lines, int max_lines, int line = 1, int col = 1);
  // Feeds keys; true when any of them was refused as memo full.
  bool Press(const std::string& notation);

  memo::MemoState state;
  std::set<rt::Key> alerted{rt::kCtrlEnter, rt::kCtrlEsc, rt::F(1), rt::F(3)};
  memo::MemoCore core;
  memo::KeyResult last;
};

}  // namespace memo_test
