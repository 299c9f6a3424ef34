// The scrolling table: a page of the records of one key of a keyed file,
// with its locator, row keys, empty page, lookup mode and return variant.
// Every table of both programs is a TableDef plus a TableState of its own.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "rt/display.h"
#include "rt/keyed_file.h"
#include "rt/keys.h"

namespace velm {

// One PAGE_TABLE entry: the row as shown, the key it was read by and the
// record's position; nothing else of the record.
struct PageEntry {
  std::vector<std::string> lines;   // one per screen line of the entry, from the row area's left
  std::string key;                  // ROW_KEY: the bytes of the key's fields
  int64_t position = 0;             // ROW_POSITION
  std::array<int64_t, 2> numbers{};  // instance numbers kept exactly (totals)
};

// Where the typed locator text goes: by default into a string key field.
struct LocatorDef {
  int width = 0;  // 0: the table has no locator
  int row = 0, col = 0;  // LOCATOR_TEXT, in the table's window
  const rt::FieldDef* field = nullptr;
  // Puts the text (trailing blanks dropped) into the key field(s) of the
  // buffer, for keys that are not one string field.
  std::function<void(rt::KeyedFile&, std::string_view)> put = {};
};

// A key the table alerts beyond the pattern's: READ_HIGHLIGHTED, the
// procedure with ACTION kept, then REBUILD_PAGE.
struct TableKey {
  rt::Key key;
  std::function<void()> run;
};

enum class TableVariant {
  kForm,    // Ins, Enter, Del and the empty page call the form
  kReturn,  // they return to the caller with ACTION 1, 2 or 3
};

enum class IdlePolicy { kKeystat, kOff, kKeep };

struct TableDef {
  rt::KeyedFile* file = nullptr;
  const rt::KeyDef* key = nullptr;
  rt::WindowSpec window;
  bool in_callers_window = false;  // true: opens no window, draws in the caller's
  std::function<void()> paint;  // titles, headings, labels, legend
  // The row area in the window: first row and column, rows per page, lines
  // per entry, width; the bar is drawn in bar_attr.
  int top = 1, left = 1;
  int page_rows = 1;
  int entry_lines = 1;
  int row_width = 1;
  uint8_t bar_attr = rt::Attr(rt::kWhite, rt::kBlack);
  LocatorDef locator;
  IdlePolicy idle = IdlePolicy::kOff;
  int status_row = 0, status_col = 0;  // KEYSTAT_'s line (absolute)
  // Items refreshed before every wait, in the window; row 0: none.
  int status_item_row = 0, status_item_col = 0;
  int date_row = 0, date_col = 0, time_row = 0, time_col = 0;
  TableVariant variant = TableVariant::kForm;
  std::vector<TableKey> keys;

  // ROW_FROM_RECORD: the entry's lines and numbers from the record buffer
  // (the key and position are the engine's).
  std::function<void(rt::KeyedFile&, PageEntry*)> row_from_record;
  std::function<void()> prepare;        // before the first page is built
  // The page reads (READ_FORWARD, READ_BACKWARD) skip the records it
  // refuses; none: every record of the key.
  std::function<bool(rt::KeyedFile&)> accept;
  std::function<void()> pass_displays;  // before every wait (totals)
  // After READ_HIGHLIGHTED on every pass: true leaves the table at once
  // without a choice, as Esc does (an Esc typed ahead).
  std::function<bool()> leave_before_wait;
  std::function<void(const PageEntry&)> on_focus_painted;
  // Around the form, with the action asked for and whether it wrote.
  std::function<void(int action)> before_form;
  std::function<void(int action, bool written)> after_form;
  std::function<void()> form;       // kForm
  // kForm: the form changes the row it was called on in place (a tag
  // table): after it the page is read again from its first row and the
  // highlight stays on its screen row.
  bool form_in_place = false;
  std::function<void()> on_return;  // kReturn: copy the result out
};

// The table procedure's own variables, kept from one call to the next.
struct TableState {
  int16_t saved_action = 0;
  int row_index = 1;
  bool row_found = false;
  int64_t focus = 0;
  std::string locator_text;
  int locator_length = 0;
  int64_t locator_time_ms = 0;
  std::deque<PageEntry> page;
  rt::Key left_by = 0;  // the key that left the table; 0 when its page stayed empty
};

// Runs the table until the user leaves it. Entered with ACTION 4 it starts
// at the record in the buffer and Enter picks the highlighted record
// (ACTION 0 on return); otherwise it starts on the first page.
void RunTable(const TableDef& def, TableState* state);

// The bytes of the key's fields in the record buffer, and back.
std::string RowKeyOf(const rt::KeyedFile& file, const rt::KeyDef& key);
void PutRowKey(rt::KeyedFile* file, const rt::KeyDef& key, std::string_view bytes);

}  // namespace velm
