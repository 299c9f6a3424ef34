/*
 * Accepts a typed key that exists, or else lets the user pick a record.
 */
#include "pattern/lookup.h"

#include "pattern/globals.h"

namespace velm {

FieldStep LookupField(rt::KeyedFile* other, const rt::KeyDef& key,
                      const std::function<void()>& put_typed,
                      const std::function<void()>& lookup,
                      const std::function<void()>& copy_back) {
  if (!lookup) return FieldStep::kNext;
  put_typed();
  if (other->Get(key)) return FieldStep::kNext;
  ActionGuard keep;
  ACTION = kPick;
  lookup();
  // ACTION must be tested here, before `keep` puts the form's own value back on return.
  if (ACTION != kNoAction) return FieldStep::kStay;
  copy_back();
  return FieldStep::kNext;
}

}  // namespace velm
