// DIAL dials the contact in the CONTACT record buffer through the modem on
// the port of control record 1: the dial line, the PICKUP window, then the
// hang-up line, written as bytes straight to the port device.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace velm {

struct ModemSettings {
  int port = 0;    // 1-4: COM1-COM4
  char type = 0;   // 'T' tone, 'P' pulse
};

// Port "1" to "4" and dialling type "T" or "P" (trailing blanks aside);
// false for anything else: the modem is not set up.
bool ParseModemSettings(std::string_view port, std::string_view type, ModemSettings* out);

// PASS_TEXT while dialling: "ECHO ATD", the type, ",", the 16-character
// dial text, "; ATH > COM" and the port, cut to 40. It is shown, never run.
std::string DialCommandText(std::string_view type, std::string_view dial_text,
                            std::string_view port);

// The bytes the modem receives to dial: "ATD", the type, ",", the dial text
// padded to 16, "; ATH", CR LF. Only printable characters of the dial text
// go out, so a stored text cannot end the line and start other commands.
std::string ModemDialLine(const ModemSettings& modem, std::string_view dial_text);
inline constexpr std::string_view kModemHangUpLine = "ATH\r\n";

// Writes the dial line, runs `pickup` while the modem dials, then writes the
// hang-up line. False with `*err` when a line could not be written; nothing
// more is tried after a failed dial line.
bool DialOnPort(const ModemSettings& modem, std::string_view dial_text,
                const std::function<void()>& pickup, std::string* err);

// Dials the contact in the CONTACT buffer. Control record 1 is read into the
// VELM_CTL buffer; when it cannot be read or holds no valid port and type,
// UPD_COM runs first, and nothing is dialled unless it saved. A port that
// cannot be written is reported in a message window. PASS_TEXT is left
// holding the dial command; ACTION may change (PICKUP, UPD_COM).
void DIAL();

}  // namespace velm
