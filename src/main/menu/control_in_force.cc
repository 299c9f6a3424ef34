/*
 * Reads record CTL_REC_NO into the shared VELM_CTL buffer, from which the two getters then take
 * their text.
 */
#include "main/menu/control_in_force.h"

#include "data/layouts.h"
#include "pattern/globals.h"

namespace velm {

bool ReadControlInForce() { return data::VELM_CTL.Get(CTL_REC_NO); }
std::string ControlTitle() { return data::VELM_CTL.GetString(data::ctl::NAME_VERSION); }
std::string ControlMonth() { return data::VELM_CTL.GetString(data::ctl::MONTH); }

}  // namespace velm
