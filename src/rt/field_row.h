// The row field: a highlight bar over the entries of a table page, each one
// or more screen lines. The bar never rests on a blank entry.
#pragma once

#include <vector>

#include "rt/field.h"
#include "rt/screen.h"

namespace rt {

struct RowArea {
  int top = 1, left = 1;  // first line of entry 1, in the top window
  int width = 1;          // the bar's columns
  int page_rows = 1;      // entries on the page
  int entry_lines = 1;    // screen lines of each entry
};

// The variable is the entry the bar is on, 1 to page_rows. Home, End, Tab,
// Left and Right are handled inside the visit. Characters 32-255,
// Backspace, Enter, PgUp, PgDn, Ins, Del, Ctrl+PgUp and Ctrl+PgDn end it
// forward, alerted keys as alerted, Esc backward, with the bar's entry
// stored; other keys beep. A page whose entries are all blank does not
// wait: the visit ends at once, forward, with the last key read.
class RowField : public Field {
 public:
  RowField(RowArea area, uint8_t* row_index, uint8_t bar_attr = Attr(kBlack, kLightGrey))
      : area_(area), row_index_(row_index), bar_attr_(bar_attr) {}
  Ending Run() override;
  const RowArea& area() const { return area_; }

 private:
  bool Blank(int entry) const;
  int FirstShown() const;
  int LastShown() const;
  void Paint(int entry);
  void Unpaint();
  Ending End(Ending::Kind kind, Key key);

  RowArea area_;
  uint8_t* row_index_;
  uint8_t bar_attr_;
  int bar_ = 0;                // entry under the bar while it is painted
  std::vector<uint8_t> under_;  // the colours the bar covers
};

}  // namespace rt
