// The lookup of a form field that names a record of another file: the typed
// value is looked up by key, and when no record has it the user picks one in
// a lookup table.
#pragma once

#include <functional>

#include "pattern/form_engine.h"
#include "rt/keyed_file.h"

namespace velm {

// `put_typed` puts the field's value into `other`'s key field; a record
// with that key ends the step. Otherwise `lookup` runs with ACTION 4 (put
// back afterwards): on ACTION 0 `copy_back` takes the chosen record's key
// value into the field and the form goes on, else the user is put back into
// the field. An empty `lookup` (not wired yet) lets every value pass.
FieldStep LookupField(rt::KeyedFile* other, const rt::KeyDef& key,
                      const std::function<void()>& put_typed,
                      const std::function<void()>& lookup,
                      const std::function<void()>& copy_back);

}  // namespace velm
