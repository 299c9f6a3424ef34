// Checked reads of the control records that set how a program starts and
// where its reports go.
#pragma once

#include <cstdint>

namespace velm {

// Reads control record `position` into VELM_CTL's buffer. When it cannot be
// read, a message window names the record and the reason until a key is
// pressed, and false is returned (the buffer as the file layer left it: the
// caller must not take its fields).
bool ReadControlRecord(int64_t position);

}  // namespace velm
