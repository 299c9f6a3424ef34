// TakeFields runs a small window of fields that opens and closes on a
// marker field (no width): the window's fields are taken on reaching the
// last marker or on Ctrl+Enter, and dropped on Esc back past the first
// field or on Ctrl+Esc.
#pragma once

#include "rt/field_loop.h"

namespace velm {

// REQUIRES: fields 1 and loop.count() take no input. Starts the loop on
// field 1 and waits until the user takes or leaves the window. True when
// taken: every field has been updated into its variable. False when left;
// variables of fields completed on the way keep what was completed.
bool TakeFields(rt::FieldLoop& loop);

}  // namespace velm
