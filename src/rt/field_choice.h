// Choice and menu fields: a fixed set of texts at fixed places, one of them
// highlighted; taking one stores its text in the variable, so the highlight
// comes back to it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rt/field.h"
#include "rt/screen.h"

namespace rt {

struct ChoiceEntry {
  int row = 0, col = 0;  // in the top window
  std::string text;
};

struct ChoiceColours {
  uint8_t normal = Attr(kLightGrey, kBlack);
  uint8_t highlight = Attr(kBlack, kLightGrey);
};

// What both kinds share: drawing, the start on the variable's entry, Home,
// End and the typed first letter.
class ChoiceSet : public Field {
 public:
  ChoiceSet(std::vector<ChoiceEntry> entries, std::unique_ptr<Binding> var,
            ChoiceColours colours);
  // Highlights the entry whose text equals the variable (trailing blanks
  // aside), else the first, and draws every entry.
  void Display() override;
  // Stores the highlighted entry's text.
  void Update() override;
  bool Empty() const override;
  // The highlighted entry, numbered from 1.
  int highlighted() const { return highlighted_ + 1; }

 protected:
  // Starts a visit: the variable's entry, unless a visit was cut short by an
  // alerted key.
  void Begin();
  void Move(int to);
  // Home, End and typed characters; false for any other key.
  bool Common(Key key);
  Ending Take(Key key);
  Ending End(Ending::Kind kind, Key key);
  const std::vector<ChoiceEntry>& entries() const { return entries_; }
  int current() const { return highlighted_; }

 private:
  void Draw(int i);

  std::vector<ChoiceEntry> entries_;
  std::unique_ptr<Binding> var_;
  ChoiceColours colours_;
  int highlighted_ = 0;
  bool pending_ = false;
};

// Left and Right step through the entries in order, no wrap; Enter or Down
// takes the highlighted one; Esc and Up go back.
class ChoiceField : public ChoiceSet {
 public:
  using ChoiceSet::ChoiceSet;
  Ending Run() override;
};

// Entries in boxes, moved by screen position: Up and Down within a column,
// Left and Right between columns on the same row, no wrap. Enter or
// Ctrl+Enter takes; Esc goes back. Taking an entry calls the idle procedure
// once, so one that follows the highlight sees the entry chosen even when it
// was chosen within the interval.
class MenuField : public ChoiceSet {
 public:
  using ChoiceSet::ChoiceSet;
  Ending Run() override;

 private:
  int Neighbour(Key key) const;
};

}  // namespace rt
