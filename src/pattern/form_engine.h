// The edit form: a record's fields over the record buffer of one keyed file,
// with completion steps, choice fields, the Ctrl+Enter run, the memo field,
// the write with its errors and the delete prompt. Every form is a FormDef.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pattern/table_engine.h"
#include "rt/display.h"
#include "rt/field.h"
#include "rt/field_choice.h"
#include "rt/field_entry.h"
#include "rt/keyed_file.h"

namespace velm {

// What a completion step tells the form.
enum class FieldStep {
  kNext,    // go on to the next field
  kStay,    // put the user back into this field
  kCancel,  // leave the form without writing
};

// An entry field, or a choice field when `choices` is not empty: then the
// variable shows at (row, col) in `width` characters and the user moves the
// highlight between the choices (Left, Right, Home, End, a first letter);
// Enter or Down takes it, Up goes back, and a Ctrl+Enter run completes it
// with its highlight.
struct FormField {
  int row = 0, col = 0;       // in the form's window
  std::string picture;        // a picture text, or empty for `width` characters
  int width = 0;
  std::function<std::unique_ptr<rt::Binding>()> bind = {};
  rt::EntryAttributes attributes = {};
  uint8_t attr = 0;  // 0: the window's colours
  std::function<FieldStep()> on_complete = {};
  bool memo = false;  // the stand-in of the memo: completing it opens the editor
  std::vector<rt::ChoiceEntry> choices = {};
  rt::ChoiceColours choice_colours = {};
};

// A key the form alerts beyond F1: what the current field shows is taken,
// the procedure runs with ACTION kept, and the form waits in the same field.
struct FormKey {
  rt::Key key;
  std::function<void()> run;
};

// The memo of the record: previewed in its area before every wait and
// edited there when the memo field is completed (F1 in the editor shows the
// program's memo help page).
struct FormMemo {
  std::function<rt::MemoLines()> lines;
  int row = 0, col = 0, rows = 0, cols = 0;  // the area in the form's window
};

struct FormDef {
  rt::KeyedFile* file = nullptr;
  std::string_view file_label;  // names the file in the stop message
  rt::WindowSpec window;
  std::function<void()> paint;  // title, labels, legend
  int message_row = 0, message_col = 0;  // FORM_MESSAGE; row 0: none
  uint8_t message_attr = 0;
  int status_item_row = 0, status_item_col = 0;  // the copy of KEY_STATUS
  IdlePolicy idle = IdlePolicy::kKeystat;
  std::vector<FormField> fields;
  int delete_row = 1, delete_col = 1;  // DELETE_PROMPT
  std::vector<FormKey> keys;
  std::function<void()> help;   // F1
  std::function<void()> setup;  // when the form opens
  // Before every wait (and in a Ctrl+Enter run after the fields are taken
  // and again after the memo editor): defaults and derived values. True when
  // the fields must be shown again.
  std::function<bool()> refresh;
  std::optional<FormMemo> memo;
  // After a written add or change, with ACTION 0: the instance's next step.
  // It returns the field of `fields` (numbered from 1) to go back to, with
  // ACTION as it leaves it (the record now exists, so a change rewrites it),
  // or 0 to close the form.
  std::function<int()> after_write;
};

// Runs the form on the record buffer. ACTION 1 adds, 2 changes and 3
// deletes the record the table read; ACTION is 0 on return when the record
// was written and as it was otherwise. A rewrite or delete acts on the
// position the form was entered with.
void RunForm(const FormDef& def);

// A record field of `file`'s buffer as a field variable: strings by their
// bytes, numbers scaled by the field's places (dates and times as numbers).
std::unique_ptr<rt::Binding> BindRecordField(rt::KeyedFile* file, const rt::FieldDef& field);

// A form field at (row, col) on a record field of `file`, as wide as the
// record field unless a picture says otherwise.
FormField RecordField(rt::KeyedFile* file, int row, int col, const rt::FieldDef& field,
                      std::string picture = "", rt::EntryAttributes attributes = {});

// `field` with `step` as its completion step.
FormField WithStep(FormField field, std::function<FieldStep()> step);

// The memo of `file`'s record in the area at (row, col) of the form's
// window, `rows` by `cols`: the preview, and its stand-in (one character on
// MEMO_ENTRY just left of the area) added as the form's next field.
void AddMemo(FormDef* def, rt::KeyedFile* file, int row, int col, int rows, int cols);

}  // namespace velm
