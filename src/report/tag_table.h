// What the item and contact tag tables share: a table of 14 rows in a
// 24 by 47 window at screen row 2, column 20, in which Enter, Ctrl+Enter or
// Del toggles the highlighted record's one-character tag and rewrites it in
// place, row 5 names the record whose tag was stored last with TAGGED or
// UNTAGGED, F7 prints the tagged records and F1 shows the tagging help.
#pragma once

#include <cstdint>

#include "pattern/table_engine.h"
#include "report/links.h"
#include "rt/keyed_file.h"
#include "rt/record_def.h"

namespace velm::rpt {

// One tag table: its file and key, the tag and the name its status shows,
// its title and colours, its row and locator, and the report F7 prints.
struct TagTable {
  rt::KeyedFile* file = nullptr;
  const rt::KeyDef* key = nullptr;
  const rt::FieldDef* tag = nullptr;
  const rt::FieldDef* name = nullptr;  // PASS_TEXT after a stored toggle
  const char* title = "";              // at window row 2, column 2
  uint8_t window_attr = 0, key_attr = 0, bar_attr = 0;
  int row_width = 0;
  LocatorDef locator;
  std::function<void(rt::KeyedFile&, PageEntry*)> row_from_record;
  std::function<void()> paint_more;  // drawn after the shared texts; may be empty
  Procedure ReportLinks::*prints = nullptr;  // F7
};

// The table description of `t`. PASS_TEXT is cleared as the table opens
// (YN_TAG is not); a toggle turns "X" into blank and anything else into
// "X", and only once the rewrite is stored are PASS_TEXT and YN_TAG the
// record's name and new tag. Without a current record (Ins, the empty
// page) or when the rewrite fails it beeps and changes neither.
TableDef DescribeTagTable(const TagTable& t);

}  // namespace velm::rpt
