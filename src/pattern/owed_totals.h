// What a table's running totals still owe the record a form run just wrote.
// A written change or delete takes off what the record counted before the
// form; a written add or change counts the record again only when its row is
// next painted with the highlight (a record the page does not show is owed
// nothing); an unwritten run changes nothing. The instance keeps the totals
// and says how numbers are added to them.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <utility>

namespace velm {

class OwedTotals {
 public:
  using Numbers = std::array<int64_t, 2>;
  // `add` adds numbers to the totals; negated numbers take them off.
  explicit OwedTotals(std::function<void(const Numbers&)> add) : add_(std::move(add)) {}

  // Before a form run with ACTION `action`; `before` is what the record
  // counts now (not read for an add).
  void BeforeForm(int action, const Numbers& before);
  // After the run, with whether it wrote.
  void AfterForm(int action, bool written);
  // The highlighted row was painted with what it counts.
  void Painted(const Numbers& row);
  // What the page did not paint is owed no more: before every wait.
  void Settle() { pending_ = 0; }

 private:
  std::function<void(const Numbers&)> add_;
  int pending_ = 0;  // the ACTION of the run still owed; 0: none
  Numbers before_{};
};

}  // namespace velm
