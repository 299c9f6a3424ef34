// Fields are the places on a screen where the user works: each shows a
// variable, waits for keys in one visit, and reports how the visit ended.
// FieldLoop (field_loop.h) runs a screen's fields in order.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "rt/keys.h"
#include "rt/picture.h"

namespace rt {

// The insert state every entry field uses unless it forces its own mode;
// Ins in an entry field switches it. Starts in insert mode.
bool InsertMode();
void SetInsertMode(bool insert);

// How one visit of a field ended.
struct Ending {
  enum Kind { kForward, kBackward, kAlerted };
  Kind kind = kForward;
  Key key = 0;  // the key that ended it (Esc or Up for kBackward)
};

class Field {
 public:
  virtual ~Field() = default;
  // A field of no width never waits; reaching it is an event for the procedure.
  virtual bool TakesInput() const { return true; }
  // Shows the variable; drops what was typed and not taken.
  virtual void Display() {}
  // Takes what the field shows into its variable.
  virtual void Update() {}
  // True when the variable is blank or zero (the required test).
  virtual bool Empty() const { return false; }
  // Waits in the field until the visit ends.
  virtual Ending Run() = 0;
};

// START_FIELD, SAVE_FIELD and the like: no width, no variable.
class MarkerField : public Field {
 public:
  bool TakesInput() const override { return false; }
  Ending Run() override { return {}; }
};

// The next key of a field wait (idle procedure and blanker included); sets
// *alerted when the alert table holds it.
Key FieldKey(bool* alerted);

// A variable as a field sees it: a value a picture can show and read.
class Binding {
 public:
  virtual ~Binding() = default;
  virtual PictureValue Get() const = 0;
  virtual void Set(const PictureValue& value) = 0;
};

// Bindings for the usual variables. Strings keep their size: what is stored
// is cut or padded with blanks to it.
std::unique_ptr<Binding> BindText(std::string* text);
std::unique_ptr<Binding> BindBytes(char* bytes, size_t size);
std::unique_ptr<Binding> BindShort(int16_t* value);
// LONG numbers, standard dates and standard times.
std::unique_ptr<Binding> BindLong(int32_t* value);
std::unique_ptr<Binding> BindByte(uint8_t* value);
// An exact decimal held as an integer scaled by 10^decimals.
std::unique_ptr<Binding> BindDecimal(int64_t* scaled, int decimals);
// Any other variable (a packed decimal in a record buffer).
std::unique_ptr<Binding> BindCustom(std::function<PictureValue()> get,
                                    std::function<void(const PictureValue&)> set);

}  // namespace rt
