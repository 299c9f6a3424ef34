/*
 * Builds fixed-width text columns from contact fields; Cut pads with blanks or truncates.
 */
#include "main/contacts.h"

#include "main/cliptele.h"

namespace velm {
namespace {

std::string Cut(std::string text, size_t width) {
  text.resize(width, ' ');
  return text;
}

}  // namespace

std::string PhoneColumn(std::string_view tele) {
  std::string_view shown = Clipped(tele).size() > 8 ? Chars(tele, 9, 16) : Chars(tele, 1, 8);
  return Cut(std::string(shown), 8);
}

// Cutting drops the right end: a 20-character street and an 8-character city fill all 30, leaving
// no zip.
std::string AddressColumn(std::string_view street, std::string_view city, std::string_view zip) {
  std::string text(Clipped(street));
  text += "  ";
  text += Clipped(city);
  text += " ";
  text += zip;
  return Cut(std::move(text), 30);
}

}  // namespace velm
