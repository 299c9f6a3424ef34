// The entry field: the user types a value into a picture's positions; on
// completion it is read through the picture into the variable.
#pragma once

#include <memory>
#include <string>

#include "rt/field.h"
#include "rt/picture.h"

namespace rt {

struct EntryAttributes {
  enum class Mode { kGlobal, kInsert, kOverwrite };
  bool required = false;        // a blank or zero value is offered again
  bool capitals = false;        // typed a-z become A-Z
  bool left_justified = false;  // leading blanks dropped on completion
  bool num_lock = false;        // Num Lock on while edited
  bool masked = false;          // typed characters shown as kMaskChar
  Mode mode = Mode::kGlobal;    // forced while edited, then put back
  uint8_t edit_attr = 0;        // colours while edited; 0: the field's own
};

constexpr char kMaskChar = '*';

// Keys: characters go in at the cursor in insert or overwrite mode (one that
// does not fit, or that the picture refuses, beeps); Left, Right, Home, End;
// Del; Backspace; Ctrl+End and Ctrl+Home delete to the end and to the start;
// Ins switches the insert state. Enter or Down complete it; Up leaves it
// dropping what was typed; Esc first restores the value it had when entered
// when something was typed, else leaves it. A pattern's literal positions
// are skipped and never typed over.
class EntryField : public Field {
 public:
  // `attr` 0: the current colour when shown.
  EntryField(int row, int col, Picture picture, std::unique_ptr<Binding> var,
             EntryAttributes attributes = {}, uint8_t attr = 0);

  void Display() override;
  // Reads what was typed (if anything is pending) into the variable,
  // left-justified as completion would; text the picture cannot read leaves
  // the variable as it was.
  void Update() override;
  bool Empty() const override;
  Ending Run() override;

  const EntryAttributes& attributes() const { return attributes_; }
  // What the field holds while it is edited.
  const std::string& edit_text() const { return buffer_; }

 private:
  class Session;
  void Load();
  void ShowBuffer();
  Ending Visit();
  bool Complete();
  std::string Justified() const;
  void TypeChar(Key key);
  void Edit(Key key);
  void Remove(int from, int to);
  int Step(int from, int by) const;
  int FirstPos() const;
  int EndPos() const;
  int Width() const { return picture_.Width(); }
  bool Pattern() const { return picture_.kind() == PictureKind::kPattern; }

  int row_, col_;
  Picture picture_;
  std::unique_ptr<Binding> var_;
  EntryAttributes attributes_;
  uint8_t attr_;
  std::string buffer_;
  int pos_ = 0;
  bool pending_ = false;  // buffer_ holds an edit not yet taken or dropped
  bool typed_ = false;    // something was typed in this visit
  bool editing_ = false;  // a visit is under way
};

}  // namespace rt
