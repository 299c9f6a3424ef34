// A choice or menu field that also shows its variable at a place of its
// own, as it is when the field is shown and after each visit.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "pattern/table_engine.h"
#include "rt/display.h"
#include "rt/field_choice.h"
#include "rt/picture.h"

namespace velm {

// Where the variable shows: `width` characters at (row, col) of the top
// window, in `attr` (0: the window's colours); width 0 shows nothing.
struct ValuePlace {
  int row = 0, col = 0, width = 0;
  uint8_t attr = 0;
};

template <class Base>
class ShownChoice : public Base {
 public:
  // `value` reads the same variable as `var`.
  ShownChoice(std::vector<rt::ChoiceEntry> entries, std::unique_ptr<rt::Binding> var,
              rt::ChoiceColours colours, std::unique_ptr<rt::Binding> value, ValuePlace place)
      : Base(std::move(entries), std::move(var), colours),
        value_(std::move(value)),
        place_(place) {}
  void Display() override {
    Base::Display();
    ShowValue();
  }
  rt::Ending Run() override {
    const rt::Ending ending = Base::Run();
    ShowValue();
    return ending;
  }

 private:
  void ShowValue() {
    if (place_.width <= 0) return;
    const std::string text = rt::Fit(value_->Get().text, place_.width);
    if (place_.attr != 0) rt::Show(place_.row, place_.col, text, place_.attr);
    else rt::Show(place_.row, place_.col, text);
  }

  std::unique_ptr<rt::Binding> value_;
  ValuePlace place_;
};

}  // namespace velm
