/*
 * Drives one screen a field at a time: Wait runs the selected field and turns its ending into the
 * next selection, one further on or back through history_. The history ends with the field being
 * visited, which Back relies on to find the one before it.
 */
#include "rt/field_loop.h"

#include <algorithm>

#include "rt/keyboard.h"

namespace rt {

int FieldLoop::Add(std::unique_ptr<Field> field) {
  fields_.push_back(std::move(field));
  return count();
}

void FieldLoop::Start(int start) {
  history_.clear();
  Select(start);
  Visit(start);
}

void FieldLoop::Select(int n) {
  if (n < 1 || n > count()) return;
  selected_ = n;
  arrived_backward_ = false;
}

void FieldLoop::SendBack(int n) {
  if (n < 1 || n > count()) return;
  const auto last = std::find(history_.rbegin(), history_.rend(), n);
  // base() of the reverse match points just past it, so the visit to n itself stays: 1 2 3 2 4
  // sent back to 2 becomes 1 2 3 2.
  if (last != history_.rend()) history_.erase(last.base(), history_.end());
  Select(n);
}

void FieldLoop::Visit(int n) {
  if (history_.empty() || history_.back() != n) history_.push_back(n);
}

Outcome FieldLoop::Wait() {
  const int n = selected_;
  if (n < 1 || n > count()) return {Outcome::kReached, n, LastKey(), arrived_backward_};
  Visit(n);
  Field& f = field(n);
  if (!f.TakesInput()) return {Outcome::kReached, n, LastKey(), arrived_backward_};
  last_worked_ = n;
  const Ending end = f.Run();
  SetLastKey(end.key);
  switch (end.kind) {
    case Ending::kForward:
      if (n < count()) Select(n + 1);
      return {Outcome::kForward, n, end.key};
    case Ending::kBackward:
      Back(end.key);
      return {Outcome::kBackward, n, end.key};
    case Ending::kAlerted:
      break;
  }
  return {Outcome::kAlerted, n, end.key};
}

void FieldLoop::Back(Key key) {
  // With history 1 2 3 and field 2 taking no input, Up from 3 cuts the history to 1, while Esc
  // stops at 2.
  size_t i = history_.size();
  if (i > 0 && history_[i - 1] == selected_) --i;  // the field being left
  while (i > 0 && key != kEsc && !field(history_[i - 1]).TakesInput()) --i;
  if (i == 0) return;  // nowhere to go back to: stay
  history_.resize(i);
  selected_ = history_.back();
  arrived_backward_ = true;
}

void FieldLoop::DisplayAll() {
  for (auto& f : fields_) f->Display();
}

void FieldLoop::UpdateAll() {
  for (auto& f : fields_) f->Update();
}

}  // namespace rt
