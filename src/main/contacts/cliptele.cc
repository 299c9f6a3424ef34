/*
 * Cuts the dial text out of a telephone text by fixed character positions, so its offsets hold for
 * the 16-character pattern alone.
 */
#include "main/contacts/cliptele.h"

#include "data/layouts.h"
#include "rt/picture.h"

namespace velm {

std::string_view Chars(std::string_view text, size_t from, size_t to) {
  if (from < 1 || from > text.size() || to < from) return {};
  return text.substr(from - 1, to - from + 1);
}

std::string ClipTele(std::string_view tele) {
  std::string_view work = rt::Clipped(tele);
  std::string_view dial;
  // "1 (000) 555-1234" has "000" in its first six characters, so positions 9 to 16 give
  // "555-1234".
  if (Chars(work, 1, 6).find("000") != std::string_view::npos) {
    dial = Chars(work, 9, 16);  // no area code: the local number
  } else if (work.empty() || work[0] != '0') {
    dial = work;
  } else {
    dial = Chars(work, 2, 16);
    if (!dial.empty() && dial[0] == '0') dial = Chars(dial, 2, 15);
  }
  std::string out(Chars(dial, 1, kTeleWidth));
  out.resize(kTeleWidth, ' ');
  return out;
}

void CLIPTELE() {
  data::CONTACT.SetString(data::con::TELE_DIAL,
                          ClipTele(data::CONTACT.GetString(data::con::TELE)));
}

}  // namespace velm
