#include "shared/con_slct.h"

#include <string>

#include "data/layouts.h"
#include "pattern/globals.h"
#include "rt/beep.h"
#include "rt/stop_box.h"

namespace velm {
namespace {

constexpr int kOpeningTone = 450;

bool chosen = false;
int16_t action_on_entry = 0;

// The number after the last invoice in INV:BY_INVOICE, or 1 when there is
// none; false, with the error shown, when the last one cannot be read.
bool NextInvoiceNumber(int64_t* number) {
  rt::KeyedFile& f = data::INVOICE;
  f.Clear(rt::ClearMode::kHighest);
  f.SetEnd(data::inv::BY_INVOICE);
  if (f.Previous()) {
    *number = f.GetNumber(data::inv::INV_NO) + 1;
    return true;
  }
  if (f.read_failed()) {
    rt::Stop(f.ReadErrorMessage());
    return false;
  }
  *number = 1;
  return true;
}

void CopyChoice() {
  using namespace data::inv;
  rt::KeyedFile& f = data::INVOICE;
  if (ACTION == kAdd) {
    int64_t number = 0;
    if (!NextInvoiceNumber(&number)) {
      ACTION = action_on_entry;
      return;
    }
    f.Clear();
    f.SetNumber(INV_NO, number);
    f.ForgetCurrent();  // a later rewrite must not land on the last invoice
  }
  PASS_TEXT = f.GetString(SOLD_TO);
  PASS_INV_NO = std::to_string(f.GetNumber(INV_NO));
  chosen = true;
}

}  // namespace

TableDef CustomerChoiceTable(int beep_hundredths) {
  TableDef d;
  d.file = &data::INVOICE;
  d.key = &data::inv::BY_INVOICE;
  d.idle = IdlePolicy::kOff;
  d.variant = TableVariant::kReturn;
  d.prepare = [beep_hundredths] { rt::Beep(kOpeningTone, beep_hundredths); };
  d.on_return = CopyChoice;
  return d;
}

void RunCustomerChoice(const TableDef& def, TableState* state) {
  chosen = false;
  action_on_entry = ACTION;
  RunTable(def, state);
}

bool CustomerChoiceCancelled() { return !chosen; }

}  // namespace velm
