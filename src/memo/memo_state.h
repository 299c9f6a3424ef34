// MEMO_STATE is the group the memo editor shares with the forms that call it:
// the form sets the window and colours, the editor the rest.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace memo {

// Paragraph mark: stands after the last character of a paragraph.
constexpr char HCR_CHAR = '\xFF';
// What the window shows in place of the mark while marks are shown.
constexpr char HCR_SHOW = '\xBC';

struct MemoState {
  uint8_t SHOW_MARKS = 0;      // 1: marks shown as HCR_SHOW
  int32_t MAX_LINES = 0;       // elements of the array being edited
  uint8_t WIN_ROW = 0;         // screen row just above the window
  uint8_t WIN_COL = 0;         // screen column just left of the window
  uint8_t WIN_ROWS = 0;
  uint8_t WIN_COLS = 0;        // the array's element width
  uint8_t WRAP_COL = 0;        // WIN_COLS - 1: longest line needing no wrap
  uint8_t TEXT_FG = 0;         // 0-15, 16-31 blinking
  uint8_t TEXT_BG = 0;         // 0-7
  uint8_t BLOCK_MARKING = 0;   // 1: the moving mark follows the cursor
  int32_t BLOCK_START_LINE = 0;  // anchor mark; line 0 = no block
  uint8_t BLOCK_START_COL = 0;
  int32_t BLOCK_END_LINE = 0;  // moving mark
  uint8_t BLOCK_END_COL = 0;
};

extern MemoState MEMO_STATE;

// A memo line array: `count` space-padded elements of `width` bytes laid over
// a record's memo bytes. The editor reads and rewrites them in place.
struct MemoArray {
  char* bytes = nullptr;
  int count = 0;
  int width = 0;

  std::string_view Element(int i) const {  // i from 1
    return {bytes + (i - 1) * width, static_cast<size_t>(width)};
  }
  // Element i = text, cut or space-padded to the width.
  void SetElement(int i, std::string_view text) const;
};

}  // namespace memo
