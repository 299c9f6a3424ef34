/*
 * Turns a failed read of VELM_CTL into a window naming the position and the file's error text, and
 * a false result.
 */
#include "pattern/control_record.h"

#include <string>

#include "data/layouts.h"
#include "pattern/report_run.h"

namespace velm {

bool ReadControlRecord(int64_t position) {
  if (data::VELM_CTL.Get(position)) return true;
  ShowReportError("Control record " + std::to_string(position) + " of VELM_CTL cannot be read: " +
                  data::VELM_CTL.error_text());
  return false;
}

}  // namespace velm
