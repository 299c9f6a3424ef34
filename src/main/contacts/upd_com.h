// UPD_COM is the modem-settings form: the serial port (1 to 4) and the
// dialling type (tone or pulse), kept in control record 1 of VELM_CTL.
#pragma once

namespace velm {

// Sets ACTION to 1 when control record 1 cannot be read, else 2; after a
// write ACTION is 0 and the VELM_CTL buffer holds record 1. Left with Esc or
// Ctrl+Esc it writes nothing and ACTION stays 1 or 2.
void UPD_COM();

}  // namespace velm
