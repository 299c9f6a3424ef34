// FileTotals are the running totals a table shows over every record of its
// file: exact sums of number fields, taken in one pass as the table opens
// and kept with checked arithmetic as its forms change records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "rt/keyed_file.h"
#include "rt/picture.h"

namespace velm {

struct FileTotals {
  std::vector<int64_t> sums;
  bool unread = false;    // the pass stopped on a read error
  bool overflow = false;  // a sum went past what 64 bits hold

  // Sums `fields` over every record of `file`. A read error or a damaged
  // record is shown in the stop box, and no totals from part of the file.
  void Pass(rt::KeyedFile& file, std::initializer_list<const rt::FieldDef*> fields);
  // Adds a record's amounts (negated to take them off), one per sum; a sum
  // that would wrap marks the totals as overflowed instead.
  void Add(std::initializer_list<int64_t> amounts);
  // Sum `i` in `picture`: blank when unread, the picture's overflow mark
  // when a sum overflowed.
  std::string Shown(size_t i, const rt::Picture& picture, int decimals) const;
};

}  // namespace velm
