/*
 * Checks modem settings and turns dial text into either an ECHO command line or bytes written to a
 * COM port. Both forms pad or cut the dial text to kTeleWidth first. Dialling needs settings that
 * ParseModemSettings has accepted, because neither ModemDialLine nor DialOnPort checks them again.
 */
#include "main/dial.h"

#include "main/cliptele.h"
#include "rt/serial_port.h"

namespace velm {
namespace {

constexpr size_t kPassTextWidth = 40;

std::string Padded(std::string_view text) {
  std::string out(Chars(text, 1, kTeleWidth));
  out.resize(kTeleWidth, ' ');
  return out;
}

}  // namespace

bool ParseModemSettings(std::string_view port, std::string_view type, ModemSettings* out) {
  port = Clipped(port);
  type = Clipped(type);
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
  return line.substr(0, kPassTextWidth);
}

std::string ModemDialLine(const ModemSettings& modem, std::string_view dial_text) {
  std::string line = "ATD";
  line += modem.type;
  line += ",";
  for (char c : Padded(dial_text)) {
    // Control characters and bytes above ASCII are dropped, so a carriage return in the dial text
    // cannot end the modem command early.
    if (c >= 0x20 && c < 0x7F) line += c;
  }
  line += "; ATH\r\n";
  return line;
}

bool DialOnPort(const ModemSettings& modem, std::string_view dial_text,
                const std::function<void()>& pickup, std::string* err) {
  // A failed first write skips both pickup and the hang-up.
  if (!rt::WriteComPort(modem.port, ModemDialLine(modem, dial_text), err)) return false;
  pickup();
  return rt::WriteComPort(modem.port, kModemHangUpLine, err);
}

}  // namespace velm
