/*
 * Moves a highlight bar over table entries already drawn on the screen, judging which exist by the
 * characters in the screen buffer, not by any table data. Paint saves the colours it covers in
 * under_ and Unpaint puts them back, so the two must stay paired and walk the cells in the same
 * order.
 */
#include "rt/field_row.h"

#include "rt/beep.h"
#include "rt/display.h"
#include "rt/keyboard.h"

namespace rt {
namespace {

bool EndsForward(Key key) {
  switch (key) {
    case kBackspace: case kEnter: case kPgUp: case kPgDn: case kIns: case kDel:
    case kCtrlPgUp: case kCtrlPgDn:
      return true;
    default:
      return key >= 32 && key <= 255;
  }
}

}  // namespace

bool RowField::Blank(int entry) const {
  const int first = area_.top + (entry - 1) * area_.entry_lines;
  for (int line = first; line < first + area_.entry_lines; ++line) {
    for (int c = area_.left; c < area_.left + area_.width; ++c) {
      // ToScreen changes its arguments in place, so it gets copies and the loop counters stay in
      // window positions.
      int row = line, col = c;
      ToScreen(&row, &col);
      if (Screen().at(row, col).ch != ' ') return false;
    }
  }
  return true;
}

int RowField::FirstShown() const {
  for (int e = 1; e <= area_.page_rows; ++e) {
    if (!Blank(e)) return e;
  }
  return 0;
}

int RowField::LastShown() const {
  for (int e = area_.page_rows; e >= 1; --e) {
    if (!Blank(e)) return e;
  }
  return 0;
}

void RowField::Paint(int entry) {
  // The old bar must come off first: it empties under_, and the new entry's colours are then saved
  // from index 0.
  Unpaint();
  bar_ = entry;
  const int first = area_.top + (entry - 1) * area_.entry_lines;
  for (int line = first; line < first + area_.entry_lines; ++line) {
    for (int c = area_.left; c < area_.left + area_.width; ++c) under_.push_back(AttrAt(line, c));
  }
  PaintArea(first, area_.left, first + area_.entry_lines - 1, area_.left + area_.width - 1,
            bar_attr_);
}

void RowField::Unpaint() {
  if (bar_ == 0) return;
  const int first = area_.top + (bar_ - 1) * area_.entry_lines;
  size_t i = 0;
  for (int line = first; line < first + area_.entry_lines; ++line) {
    for (int c = area_.left; c < area_.left + area_.width; ++c) {
      PaintArea(line, c, line, c, under_[i++]);
    }
  }
  under_.clear();
  bar_ = 0;
}

// The bar comes off when the visit ends: the table may scroll or repaint its
// rows before the next one, and a bar left behind would move with them.
Ending RowField::End(Ending::Kind kind, Key key) {
  *row_index_ = static_cast<uint8_t>(bar_);
  // The entry is stored before this call because Unpaint sets bar_ to 0.
  Unpaint();
  return {kind, key};
}

Ending RowField::Run() {
  const int first = FirstShown();
  // No bar has been painted here, so this returns without End and leaves the variable as it was.
  if (first == 0) return {Ending::kForward, LastKey()};
  const int at = *row_index_;
  Paint(at >= 1 && at <= area_.page_rows && !Blank(at) ? at : first);
  ShowCursor(false);
  for (;;) {
    bool alerted = false;
    const Key key = FieldKey(&alerted);
    if (alerted) return End(Ending::kAlerted, key);
    if (key == kEsc) return End(Ending::kBackward, key);
    if (EndsForward(key)) return End(Ending::kForward, key);
    if (key == kHome) {
      Paint(FirstShown());
    } else if (key == kEnd) {
      Paint(LastShown());
    } else if (key == kTab) {
      // Tab stops silently at the last entry or before a blank one; it does not search past a gap.
      if (bar_ < area_.page_rows && !Blank(bar_ + 1)) Paint(bar_ + 1);
    } else if (key != kLeft && key != kRight) {
      Beep();
    }
  }
}

}  // namespace rt
