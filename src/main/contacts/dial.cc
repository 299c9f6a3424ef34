/*
 * Reads the modem settings, builds the dial line and writes it to the port, with PICKUP running
 * between dialling and hanging up. DIAL ties the steps together and falls back on UPD_COM when the
 * settings are unusable. The VELM_CTL and CONTACT buffers and PASS_TEXT must be filled before
 * PICKUP, which shows them.
 */
#include "main/contacts/dial.h"

#include "data/layouts.h"
#include "main/contacts/cliptele.h"
#include "pattern/globals.h"
#include "main/contacts/pickup.h"
#include "main/links.h"
#include "rt/beep.h"
#include "rt/display.h"
#include "rt/idle.h"
#include "rt/picture.h"
#include "rt/serial_port.h"

namespace velm {
namespace {

constexpr size_t kPassTextWidth = 40;

std::string Padded(std::string_view text) {
  std::string out(Chars(text, 1, kTeleWidth));
  out.resize(kTeleWidth, ' ');
  return out;
}

bool ReadModemSettings(ModemSettings* modem) {
  rt::KeyedFile& ctl = data::VELM_CTL;
  return ctl.Get(1) &&
         ParseModemSettings(ctl.GetString(data::ctl::PORT), ctl.GetString(data::ctl::TONE_PULSE),
                            modem);
}

// The port failed: the user is told why, and the program goes on.
void ShowFailure(const std::string& err) {
  constexpr uint8_t kAttr = rt::Attr(rt::kWhite, rt::kRed);
  rt::Window window({.rows = 6, .cols = 64, .attr = kAttr, .frame = rt::Frame::kSingle});
  rt::Show(2, 3, "The modem could not be reached:");
  rt::Show(3, 3, Chars(err, 1, 58));
  rt::Show(5, 3, "Press any key");
  rt::Beep();
  rt::WaitKey();
}

}  // namespace

// On false `*out` is left as it was.
bool ParseModemSettings(std::string_view port, std::string_view type, ModemSettings* out) {
  port = rt::Clipped(port);
  type = rt::Clipped(type);
  if (port.size() != 1 || port[0] < '1' || port[0] > '4') return false;
  if (type != "T" && type != "P") return false;
  *out = {port[0] - '0', type[0]};
  return true;
}

std::string DialCommandText(std::string_view type, std::string_view dial_text,
                            std::string_view port) {
  std::string line = "ECHO ATD";
  line += Chars(type, 1, 1);
  line += ",";
  line += Padded(dial_text);
  line += "; ATH > COM";
  line += Chars(port, 1, 1);
  // The parts add up to 8 + 1 + 1 + 16 + 11 + 1 = 38 characters, so the cut at 40 takes nothing
  // from them.
  return line.substr(0, kPassTextWidth);
}

std::string ModemDialLine(const ModemSettings& modem, std::string_view dial_text) {
  std::string line = "ATD";
  line += modem.type;
  line += ",";
  for (char c : Padded(dial_text)) {
    // Bytes from 0x80 up fail this test whether char is signed or not. A dropped character
    // shortens the line; it is not replaced by a blank.
    if (c >= 0x20 && c < 0x7F) line += c;
  }
  line += "; ATH\r\n";
  return line;
}

bool DialOnPort(const ModemSettings& modem, std::string_view dial_text,
                const std::function<void()>& pickup, std::string* err) {
  if (!rt::WriteComPort(modem.port, ModemDialLine(modem, dial_text), err)) return false;
  pickup();
  // False here means the hang-up failed after the number had been dialled.
  return rt::WriteComPort(modem.port, kModemHangUpLine, err);
}

void DIAL() {
  ModemSettings modem;
  if (!ReadModemSettings(&modem)) {
    Links().UPD_COM();
    // UPD_COM leaves ACTION 0 only after a write. The settings are read again because the first
    // attempt did not fill `modem`, and a form saved without a valid port or type still dials
    // nothing.
    if (ACTION != kNoAction || !ReadModemSettings(&modem)) return;  // cancelled
  }
  std::string dial_text = data::CONTACT.GetString(data::con::TELE_DIAL);
  PASS_TEXT = DialCommandText(std::string(1, modem.type), dial_text,
                              std::to_string(modem.port));
  std::string err;
  if (!DialOnPort(modem, dial_text, PICKUP, &err)) ShowFailure(err);
}

}  // namespace velm
