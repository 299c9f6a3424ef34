// FieldLoop runs the ordered fields of one screen: it waits in the selected
// field, moves on by the history rule and reports each wait's outcome.
#pragma once

#include <memory>
#include <vector>

#include "rt/field.h"

namespace rt {

struct Outcome {
  enum Kind {
    kForward,   // the field was completed; the next field is selected
    kBackward,  // Esc or Up left it; the history rule chose the field selected
    kAlerted,   // an alerted key ended the wait; the field stays selected
    kReached,   // the selected field takes no input: nothing waited
  };
  Kind kind = kForward;
  int field = 0;  // the field waited in, or the one reached (numbered from 1)
  Key key = 0;    // the key that ended the wait
  bool backward = false;  // kReached: arrived there by Esc or Up
};

// History rule: the loop keeps the fields visited (waited in or reached)
// since Start, which counts as visiting its field. Esc goes back
// to the previously visited field of any kind; Up to the previously visited
// field that takes input, or stays when there is none. Forward goes to the
// next field in order, or to the one the procedure selects.
class FieldLoop {
 public:
  // Fields are numbered 1, 2, ... in the order they are added.
  int Add(std::unique_ptr<Field> field);
  Field& field(int n) { return *fields_[static_cast<size_t>(n - 1)]; }
  int count() const { return static_cast<int>(fields_.size()); }

  // Forgets the history and selects `start` (the screen opened).
  void Start(int start = 1);
  // Chooses where the next wait happens; a field joins the history when a
  // wait reaches it.
  void Select(int n);
  // Puts the user back into `n` as though Esc had led there: the visits
  // after its last one are forgotten, so Esc and Up from it go where they
  // went before. A field not yet visited is simply selected.
  void SendBack(int n);
  int selected() const { return selected_; }
  int field_last_worked() const { return last_worked_; }

  // Waits in the selected field, or reports reaching a field of no width.
  Outcome Wait();

  void DisplayAll();
  void UpdateAll();

 private:
  void Visit(int n);
  void Back(Key key);

  std::vector<std::unique_ptr<Field>> fields_;
  std::vector<int> history_;
  int selected_ = 1;
  int last_worked_ = 0;
  bool arrived_backward_ = false;
};

}  // namespace rt
