/*
 * Runs a visit to a set of fixed entries: Begin places the highlight, the Run loops turn keys into
 * calls of Move, and Take or End closes the visit. Moving the highlight changes the screen but not
 * the variable, which is written when an entry is taken. pending_ carries an unfinished choice
 * over an alerted key, so the next Begin leaves the highlight alone.
 */
#include "rt/field_choice.h"

#include <cctype>

#include "rt/beep.h"
#include "rt/display.h"
#include "rt/idle.h"
#include "rt/picture.h"

namespace rt {
namespace {

// Blank text gives '\0', which no typed character from 32 up can match.
char FirstLetter(std::string_view text) {
  const size_t at = text.find_first_not_of(' ');
  return at == std::string_view::npos ? '\0' : static_cast<char>(std::toupper(text[at]));
}

}  // namespace

ChoiceSet::ChoiceSet(std::vector<ChoiceEntry> entries, std::unique_ptr<Binding> var,
                     ChoiceColours colours)
    : entries_(std::move(entries)), var_(std::move(var)), colours_(colours) {}

void ChoiceSet::Display() {
  pending_ = false;
  highlighted_ = 0;
  const std::string value = var_->Get().text;
  for (size_t i = 0; i < entries_.size(); ++i) {
    // The loop runs on after a match, so of two entries with equal texts the later one is
    // highlighted.
    if (Clipped(entries_[i].text) == Clipped(value)) highlighted_ = static_cast<int>(i);
  }
  for (size_t i = 0; i < entries_.size(); ++i) Draw(static_cast<int>(i));
}

void ChoiceSet::Update() {
  if (!entries_.empty()) var_->Set({.text = entries_[static_cast<size_t>(highlighted_)].text});
}

bool ChoiceSet::Empty() const { return Clipped(var_->Get().text).empty(); }

void ChoiceSet::Draw(int i) {
  const ChoiceEntry& e = entries_[static_cast<size_t>(i)];
  Show(e.row, e.col, e.text, i == highlighted_ ? colours_.highlight : colours_.normal);
}

void ChoiceSet::Begin() {
  if (!pending_) Display();
  pending_ = true;
  ShowCursor(false);
}

void ChoiceSet::Move(int to) {
  // Callers rely on this range check: Left on entry 0 passes -1, and so does Neighbour when it
  // finds nothing.
  if (to < 0 || to >= static_cast<int>(entries_.size()) || to == highlighted_) return;
  const int from = highlighted_;
  highlighted_ = to;
  Draw(from);
  Draw(to);
}

bool ChoiceSet::Common(Key key) {
  const int n = static_cast<int>(entries_.size());
  if (key == kHome) {
    Move(0);
  } else if (key == kEnd) {
    Move(n - 1);
  } else if (key >= 32 && key <= 255) {
    const char letter = static_cast<char>(std::toupper(key));
    // The search starts after the highlight and wraps, so repeating a letter cycles through its
    // entries. With n = 4 and highlighted_ = 2 it tries 3, 0, 1, 2; ending on the entry itself
    // keeps a lone match from beeping.
    for (int step = 1; step <= n; ++step) {
      const int i = (highlighted_ + step) % n;
      if (FirstLetter(entries_[static_cast<size_t>(i)].text) == letter) {
        Move(i);
        return true;
      }
    }
    Beep();
  } else {
    return false;
  }
  return true;
}

Ending ChoiceSet::Take(Key key) {
  Update();
  return End(Ending::kForward, key);
}

Ending ChoiceSet::End(Ending::Kind kind, Key key) {
  pending_ = kind == Ending::kAlerted;
  // Going back reads the variable again, so the highlight returns to the stored entry.
  if (kind == Ending::kBackward) Display();
  return {kind, key};
}

Ending ChoiceField::Run() {
  Begin();
  for (;;) {
    bool alerted = false;
    const Key key = FieldKey(&alerted);
    if (alerted) return End(Ending::kAlerted, key);
    if (key == kEnter || key == kDown) return Take(key);
    if (key == kEsc || key == kUp) return End(Ending::kBackward, key);
    if (key == kLeft) Move(current() - 1);
    if (key == kRight) Move(current() + 1);
    Common(key);
  }
}

Ending MenuField::Run() {
  Begin();
  for (;;) {
    bool alerted = false;
    const Key key = FieldKey(&alerted);
    if (alerted) return End(Ending::kAlerted, key);
    if (key == kEnter || key == kCtrlEnter) {
      // This runs before Take, so the procedure sees the final highlight while the variable still
      // holds its old text.
      CallIdle();
      return Take(key);
    }
    if (key == kEsc) return End(Ending::kBackward, key);
    if (!Common(key)) Move(Neighbour(key));
  }
}

// The nearest entry in the arrow's direction: same column for Up and Down,
// same row for Left and Right; -1 at the edge.
int MenuField::Neighbour(Key key) const {
  if (entries().empty()) return -1;
  const ChoiceEntry& at = entries()[static_cast<size_t>(current())];
  int best = -1, best_distance = 0;
  for (size_t i = 0; i < entries().size(); ++i) {
    const ChoiceEntry& e = entries()[i];
    int distance = 0;
    if (key == kUp && e.col == at.col) distance = at.row - e.row;
    if (key == kDown && e.col == at.col) distance = e.row - at.row;
    if (key == kLeft && e.row == at.row) distance = at.col - e.col;
    if (key == kRight && e.row == at.row) distance = e.col - at.col;
    // Entries behind the arrow have a negative distance and drop out. From row 5, Up with entries
    // at rows 2 and 4 compares 3 and 1, and row 4 wins.
    if (distance > 0 && (best < 0 || distance < best_distance)) {
      best = static_cast<int>(i);
      best_distance = distance;
    }
  }
  return best;
}

}  // namespace rt
