// The table layouts the programs' tables share: the full screen of a
// main-menu entry, the lookup box a form field opens and the list of the
// letter records. Each gives a TableDef the instance completes (row text,
// keys, form or return; the letter list: window, screen and form).
#pragma once

#include <string_view>

#include "pattern/table_engine.h"

namespace velm {

// A full-screen table, white on blue: the locator on row 3, 18 rows of 75
// characters from row 5, column 3, KEYSTAT_ and the key status at row 25,
// column 35, the date and time on row 1 at the columns given; it calls the
// form.
inline constexpr int kFullScreenRowWidth = 75;
struct FullScreenLayout {
  LocatorDef locator;
  int date_col = 0, time_col = 0;
};
TableDef FullScreenTable(rt::KeyedFile* file, const rt::KeyDef* key, const FullScreenLayout& layout);

// A lookup box, placed by the last output like every window without a
// position: a window of window_rows by window_cols of which only the box of
// box_rows by box_cols is drawn, black on cyan, with `title` centred on its
// third row. `page_rows` rows of `row_width` from row `top`, column 4, the
// bar white on black; no idle procedure; it returns its choice.
struct LookupLayout {
  int window_rows = 0, window_cols = 0;
  int box_rows = 0, box_cols = 0;
  std::string_view title;
  uint8_t title_attr = 0;  // 0: the box's colours
  int top = 0, page_rows = 0, row_width = 0;
};
TableDef LookupTable(rt::KeyedFile* file, const rt::KeyDef* key, const LookupLayout& layout);

// The letter records, VELM_CTL in CTL:BY_CORRES_NO order, as both
// programs' letter tables list them: three entries of three lines from
// window row `top`, column 4, 73 wide: the letter number at column 5, its
// title at 8, and from column 18 the first 58 characters of the letter on
// the first line and the next 58 on the second, as stored (lines running
// on, paragraph marks included). No locator; the idle procedure off.
inline constexpr int kLetterRowWidth = 73;
TableDef LetterTable(int top);

}  // namespace velm
